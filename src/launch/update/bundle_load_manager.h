#pragma once

#include <functional>
#include <map>

#include "launch/download/line_share.h"
#include "launch/update/patch_progress.h"
#include "platform/scene/common.h"

/// Starts the bundle system: the file list, the bundle module, the patch, and then the resident bundles.
class BundleLoadManager : public Component {
public:
    /// The most patch downloads at once; fewer run while the line brings too little to give each its share.
    static constexpr size_t m_MaxDownloadNum = 10;

    static Ref<BundleLoadManager> GetInst(const Ref<GameObject>& parent = nullptr);

    void ABLoadMgrInit(std::function<void()> onReady);
    /// The patch address, or the package root while there is none.
    std::string RealDownloadUrl() const;

    /// Downloads, checks, stores and records the bundles of the patch list, and ends when the last one is there.
    Routine TryDownLoadPatchAB();
    /// From 0 to 1.
    static float LoadedProcess();
    /// Notes the moment, in real seconds, at which a file was stored.
    void SetABNameAndDownLoadTime(const std::string& name, double seconds) { m_ABNameAndDownLoadTime[name] = seconds; }
    /// Gives up the start that is under way, without calling anyone back.
    void ResetDownload();

    /// A copy under that name, at its parent's origin. None without a template.
    static Ref<GameObject> InstantiateObject(const Ref<GameObject>& prefab, std::string name,
                                             const Ref<Transform>& parent);
    /// "UIPrefab/ui_main_panel.orvo3d" gives "ui_main_panel".
    static std::string FullABNameToShortABName(std::string_view fullName);
    /// "a/b/Icon.png" gives "Icon".
    static std::string FullAssetNameToShortAssetName(std::string_view fullName);

private:
    void OnLateFrame() override { DownloadingUpdate(); }

    Routine Initialize(std::function<void()> onReady);
    Routine UpdateBundles(bool needUpdate);
    void StartDownload(const std::string& name);
    void DownloadingUpdate();
    bool CheckNeedDownLoadPatchAB(const std::string& name) const;

    static Ref<BundleLoadManager> m_instance;
    static const engine::ClassState kClassState;

    std::vector<std::string> m_ABDownloading;
    std::map<std::string, double> m_ABNameAndDownLoadTime;
    PatchProgress m_Progress;
    KavoGame::Network::LineShare m_Share{0, m_MaxDownloadNum};
};
