#pragma once

#include <functional>

#include "platform/scene/common.h"

/// Starts the bundle system: the bundle module, then the resident bundles.
class BundleLoadManager : public Component {
public:
    static Ref<BundleLoadManager> GetInst(const Ref<GameObject>& parent = nullptr);

    void ABLoadMgrInit(std::function<void()> onReady);
    /// The patch address, or the package root while there is none.
    std::string RealDownloadUrl() const;

    /// A copy under that name, at its parent's origin. None without a template.
    static Ref<GameObject> InstantiateObject(const Ref<GameObject>& prefab, std::string name,
                                             const Ref<Transform>& parent);
    /// "UIPrefab/ui_main_panel.orvo3d" gives "ui_main_panel".
    static std::string FullABNameToShortABName(std::string_view fullName);
    /// "a/b/Icon.png" gives "Icon".
    static std::string FullAssetNameToShortAssetName(std::string_view fullName);

private:
    Routine Initialize(std::function<void()> onReady);

    static Ref<BundleLoadManager> m_instance;
    static const engine::ClassState kClassState;
};
