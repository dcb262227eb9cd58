#pragma once

#include <functional>
#include <map>

#include "platform/scene/common.h"
#include "platform/script/handles.h"

namespace engine {
class Camera;
}

namespace OrvoFramework {

/// Makes panels from templates, at most one for each path, under the UI root, and closes them.
class PanelManager : public Component {
public:
    using PanelCallBack = std::function<void(Ref<GameObject>)>;

    static Ref<PanelManager> GetInst(const Ref<GameObject>& root = nullptr);
    /// The transform of "GUIRoot".
    static Ref<Transform> Parent();
    static Ref<engine::Camera> UICamera();

    /// From the package the panel is there when this returns; from a bundle it may come frames later. A path that is
    /// open already is logged with the script's line that asked, and one that names no template is logged; neither is
    /// answered.
    static void CreatePanel(const std::string& path, PanelCallBack callback, bool isFromLocalRes = false);
    /// For scripts: from a bundle, with a sorting canvas of its own. Calls `func(table, panel)`.
    static void CreatePanel(const std::string& path, engine::LuaFunction func, engine::LuaTable table);

    /// Destroys the object. Unless `isLocal`, a panel also gives its bundle reference back.
    static void ClosePanelUI(const Ref<GameObject>& panel, bool isLocal = false);
    /// Destroys every panel, and releases nothing.
    static void Clear();

    static void LoadPrefab(const std::string& path, PanelCallBack callback, bool isLocal);
    /// False, after logging, when no panel was made. `caller` is the script's place that asked, if any.
    static bool InstantiateObject(const Ref<GameObject>& prefab, const std::string& path, const PanelCallBack& callback,
                                  const std::string& caller = {});

private:
    void OnCreate() override;

    static Ref<PanelManager> m_instance;
    static Ref<Transform> parent;
    static std::map<std::string, Ref<GameObject>> m_PanelNameToObject;
    static std::map<int, std::string> m_PanelObjectToName;  // by instance id
    static const engine::ClassState kClassState;
};

}  // namespace OrvoFramework
