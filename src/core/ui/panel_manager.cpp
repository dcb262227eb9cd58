#include "core/ui/panel_manager.h"

#include "core/bundles/resource_manager.h"
#include "core/ui/adaptation/auto_adjust_all_screen.h"
#include "core/ui/bridge/lua_behaviour.h"
#include "core/ui/ui_manager.h"
#include "platform/assets/bundle_names.h"
#include "platform/script/script_place.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "services/my_component_ctrl.h"

using namespace engine;

namespace OrvoFramework {

namespace {

const RegisterComponent<PanelManager> kPanelManagerType("PanelManager");

std::string ShortName(std::string_view path) {
    return std::string(BundleNames::Stem(path.substr(path.rfind('/') + 1)));
}

/// On an axis where its anchors stretch, a panel fills the UI root exactly; on one where they do not, it keeps its
/// size and place, as a window docked in the middle does.
void Place(GameObject& panel, const Ref<Transform>& parent) {
    panel.SetLayer(Layers::kUI);
    PlaceInScene(panel, parent);
    panel.transform().SetLocalScale(Vector3::One());
    const Ref<RectTransform> rect = panel.GetComponent<RectTransform>();
    if (!rect) {
        panel.transform().SetLocalPosition({});
        return;
    }
    Vector2 position = rect->GetAnchoredPosition();
    Vector2 size = rect->GetSizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        if (rect->GetAnchorMin()[axis] == rect->GetAnchorMax()[axis]) continue;
        position[axis] = 0;
        size[axis] = 0;
    }
    rect->SetAnchoredPosition3D(Vector3(position, 0));
    rect->SetSizeDelta(size);
}

/// A root of no area shows only what reaches outside it, and nothing says why the rest is missing.
void WarnOfNoArea(const GameObject& panel) {
    const Ref<RectTransform> rect = panel.GetComponent<RectTransform>();
    if (!rect || (rect->GetRect().width > 0 && rect->GetRect().height > 0)) return;
    Log::Warning(
        "[PanelManager]the panel {0} is {1} x {2}, so only what reaches outside it shows; dock its root "
        "\"Fill\", or give it a size",
        panel.GetName(), rect->GetRect().width, rect->GetRect().height);
}

/// The message for a panel that is open already, which names the script's call when a script made it.
std::string SecondPanelMessage(std::string_view name, const std::string& caller) {
    return Format(
        "{0} panel has existed that can NOT create again: there is one panel of a name at a time, so "
        "CreatePanel{1} made none and its callback does not run; close the open one first with "
        "PanelManager.ClosePanelUI, or use it as it is",
        name, caller.empty() ? "" : " at " + caller);
}

}  // namespace

Ref<PanelManager> PanelManager::m_instance;
Ref<Transform> PanelManager::parent;
std::map<std::string, Ref<GameObject>> PanelManager::m_PanelNameToObject;
std::map<int, std::string> PanelManager::m_PanelObjectToName;
const ClassState PanelManager::kClassState(m_instance, parent, m_PanelNameToObject, m_PanelObjectToName);

Ref<PanelManager> PanelManager::GetInst(const Ref<GameObject>& root) {
    if (m_instance) return m_instance;
    m_instance = MyComponentCtrl::Attach<PanelManager>("_PanelManager", false, root, true, true);
    if (!Parent()) Log::Error("PanelManager Error: Parent = null");
    return m_instance;
}

void PanelManager::OnCreate() {
    // The facade adds its own when nobody has asked for one before it.
    if (!m_instance) m_instance = this;
}

Ref<Transform> PanelManager::Parent() {
    if (parent) return parent;
    UIManager::GetInst();
    if (const Ref<GameObject> root = GameObject::FindWithTag(UIManager::kRootTag)) parent = root->transform();
    return parent;
}

Ref<Camera> PanelManager::UICamera() {
    UIManager::GetInst();
    return UIManager::UICamera();
}

void PanelManager::LoadPrefab(const std::string& path, PanelCallBack callback, bool isLocal) {
    if (!isLocal) {
        ResourceManager::LoadPrefabAsync(path, std::move(callback));
    } else if (const auto prefab = ResourceManager::LoadFromLocalRes<GameObject>(path)) {
        callback(prefab);
    } else {
        Log::Error("PanelManager::LoadPrefab::InvalidPrefab, path={0}, local={1}", path, isLocal);
    }
}

void PanelManager::CreatePanel(const std::string& path, PanelCallBack callback, bool isFromLocalRes) {
    // Taken now, since a panel from a bundle arrives when the script has gone on.
    const std::string caller = RunningScriptPlace();
    if (m_PanelNameToObject.contains(path)) {
        Log::Write(LogLevel::Error, SecondPanelMessage(ShortName(path), caller));
        return;
    }
    const auto instantiate = [=](const Ref<GameObject>& prefab) {
        const bool isMade = InstantiateObject(prefab, path, callback, caller);
        if (!isMade && !isFromLocalRes) ResourceManager::ReleaseResource(path);
    };
    LoadPrefab(path, instantiate, isFromLocalRes);
}

void PanelManager::CreatePanel(const std::string& path, LuaFunction func, LuaTable table) {
    CreatePanel(path, [func, table](const Ref<GameObject>& panel) {
        panel->GetOrAddComponent<Canvas>()->SetOverrideSorting(true);
        panel->GetOrAddComponent<GraphicRaycaster>();
        func.TryCall(table, panel);
    });
}

bool PanelManager::InstantiateObject(const Ref<GameObject>& prefab, const std::string& path,
                                     const PanelCallBack& callback, const std::string& caller) {
    if (m_PanelNameToObject.contains(path)) {
        Log::Write(LogLevel::Error, SecondPanelMessage(prefab ? prefab->GetName() : ShortName(path), caller));
        return false;
    }
    if (!prefab) {
        Log::Error("[PanelManager]name error:{0}", path);
        return false;
    }

    // The copy sleeps until it has its name, its place and its size, which its components read when they wake.
    const Ref<GameObject> panel = CopyAsTemplate(*prefab);
    panel->SetActive(false);
    panel->SetName(ShortName(path));
    m_PanelNameToObject.emplace(path, panel);
    m_PanelObjectToName.emplace(panel->GetInstanceID(), path);
    Place(*panel, Parent());
    panel->SetActive(true);
    // Only now, so that components that follow their element's size see the wide screen's change as one.
    if (const Ref<RectTransform> rect = panel->GetComponent<RectTransform>()) FitPanelToWideScreen(*rect);
    if (panel) WarnOfNoArea(*panel);

    if (panel) panel->GetOrAddComponent<LuaBehaviour>();
    if (panel && callback) callback(panel);
    return true;
}

void PanelManager::ClosePanelUI(const Ref<GameObject>& panel, bool isLocal) {
    if (!panel) return;
    if (const auto entry = m_PanelObjectToName.extract(panel->GetInstanceID())) {
        m_PanelNameToObject.erase(entry.mapped());
        if (!isLocal) ResourceManager::ReleaseResource(entry.mapped());
    }
    Destroy(panel);
}

void PanelManager::Clear() {
    m_PanelObjectToName.clear();
    for (const auto& [path, panel] : std::exchange(m_PanelNameToObject, {})) Destroy(panel);
}

}  // namespace OrvoFramework
