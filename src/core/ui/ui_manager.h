#pragma once

#include "core/ui/ui_asset_tables.h"
#include "platform/scene/common.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class EventSystem;
}  // namespace engine

/// Owns the UI root, which lasts for the whole run: "UICanvas" with its cameras, its event system and the node
/// "GUIRoot", on which this component sits and under which all panels hang.
class UIManager : public Component {
public:
    static constexpr int ManualWidth = 1334;
    static constexpr int ManualHeight = 750;
    static constexpr const char* kRootTag = "GUIRoot";

    /// Adopts the scene's root or builds one on first use. None when the scene's own has no "GUIRoot".
    static Ref<UIManager> GetInst();
    /// Finds the root and the camera again, after a scene load.
    static void Reset();

    static Ref<GameObject> UICanvasObj() { return m_UICanvasObj; }
    static Ref<engine::Camera> UICamera() { return m_UICam; }
    /// None when the scene brought its own.
    static Ref<engine::EventSystem> UIEventSystem() { return m_EventSystem; }
    /// The screen's pixels over the reference resolution's.
    static float ScreenWidthScale() { return m_fScreenWidthScale; }
    static float ScreenHeightScale() { return m_fScreenHeightScale; }

    /// Publishes the shader values for characters shown in the UI, and gives the camera its standard size.
    static void ResetUICameraOrthographicSize();
    static void SetUICameraOrthographicSize(float size);
    void SetMatchWidthOrHeight();

    // The UI asset tables; see `UIAssetTables`.
    static void LoadUIConfig() { UIAssetTables::Instance().LoadUIConfig(); }
    static void Clear() { UIAssetTables::Instance().Clear(); }
    static UIAssetTables::Row GetUIConfig(UIConfigTypeEnum type, int id);
    static UIAssetTables::Row GetUIConfig(int type, int id);
    static UIAssetTables::Row GetUIConfig(const std::string& assetName);
    /// The row's asset name; empty when there is no row.
    static std::string GetUIConfigName(int type, int id);

private:
    void OnFirstFrame() override { SetMatchWidthOrHeight(); }

    static void AdoptRoot();
    static void AdoptCamera();
    static void BuildRoot();
    static void AttachTo(const Ref<GameObject>& root);
    static void EnsureEventSystem();

    static Ref<UIManager> m_Instance;
    static Ref<GameObject> m_UICanvasObj;
    static Ref<engine::Canvas> m_UICanvas;
    static Ref<engine::CanvasScaler> m_CanvasScaler;
    static Ref<engine::Camera> m_UICam;
    static Ref<engine::EventSystem> m_EventSystem;
    static float m_fScreenWidthScale;
    static float m_fScreenHeightScale;
    static const engine::ClassState kClassState;
};
