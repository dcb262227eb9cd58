// The root and the templates that all bubbles share.
#include "core/bundles/resource_manager.h"
#include "core/util.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "world/scenes/bubbles/bubble_kinds.h"

using namespace engine;
using OrvoFramework::ResourceManager;

Ref<GameObject> BubbleInfo::m_UICanvas_3D_Obj;
Ref<Canvas> BubbleInfo::m_UICanvas_3D;
bool BubbleInfo::m_IsUICanvas3DObjRootShow = true;
std::map<BubbleInfo::BubbbleTypeEnum, BubbleInfo::PrefabObjNameName> BubbleInfo::m_prefabDic;
std::map<int, Ref<BubbleInfo>> BubbleInfo::m_BubbleInfoDic;
const ClassState BubbleInfo::kClassState(m_UICanvas_3D_Obj, m_UICanvas_3D, m_IsUICanvas3DObjRootShow, m_prefabDic,
                                         m_BubbleInfoDic);

namespace {

// Fifty canvas pixels make one world unit, so a template 100 pixels wide is 2 units wide before
// its own scale.
constexpr float kUnitsPerPixel = 0.02F;

}  // namespace

// Builds the root on first use and returns the same one afterwards, for as long as the reference
// holds.
Ref<GameObject> BubbleInfo::UICanvas_3D_Obj() {
    if (m_UICanvas_3D_Obj) return m_UICanvas_3D_Obj;
    const Ref<GameObject> holder = GameObject::Create("3DGUINodeRoot");
    KeepAcrossScenes(*holder);

    const Ref<GameObject> root = GameObject::Create("3DGUIRoot", holder->transform());
    root->SetActive(false);  // an active canvas would first fit itself to the screen
    root->SetLayer(Layers::NameToLayer("Bubble3DUI"));
    RectTransform::Of(*root).SetLocalScale(Vector3::One() * kUnitsPerPixel);
    m_UICanvas_3D = root->AddComponent<Canvas>();
    m_UICanvas_3D->SetRenderMode(RenderMode::WorldSpace);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    // SetUICanvas3DObjShow may have been called before the root existed; the flag it kept is
    // applied here.
    root->SetActive(m_IsUICanvas3DObjRootShow);
    m_UICanvas_3D_Obj = root;
    return root;
}

void BubbleInfo::SetUICanvas3DObjShow(bool show) {
    m_IsUICanvas3DObjRootShow = show;
    if (m_UICanvas_3D_Obj) m_UICanvas_3D_Obj->SetActive(show);
}

void BubbleInfo::PreLoadPrefab() {
    for (const BubbleKind& kind : kBubbleKinds) {
        const std::string name(kind.prefabName);
        // The entry goes in before its prefab has loaded, so a second call in the meantime does
        // not start the same load again.
        if (!m_prefabDic.emplace(kind.type, PrefabObjNameName{name, nullptr}).second) continue;
        ResourceManager::LoadPrefabAsync(name, [type = kind.type](const Ref<GameObject>& prefab) {
            // PrefabDicClear may have run during the load; a late prefab must not bring its entry
            // back.
            if (m_prefabDic.contains(type)) m_prefabDic.at(type).Obj = prefab;
        });
    }
}

void BubbleInfo::PrefabDicClear() {
    for (const auto& [type, prefab] : std::exchange(m_prefabDic, {})) ResourceManager::ReleaseResource(prefab.Name);
}

void BubbleInfo::ReleaseAllSubNode() {
    if (m_UICanvas_3D_Obj) {
        OrvoFramework::Util::CallMethod("EventManager", "OnGlobalEvent", "OnReleaseAll3DUINode");
        if (m_UICanvas_3D) m_UICanvas_3D->SetWorldCamera(nullptr);
        // The loop walks a map that has been swapped out, so a bubble that changes m_BubbleInfoDic
        // during its release cannot upset the iteration.
        for (const auto& [id, bubble] : std::exchange(m_BubbleInfoDic, {})) {
            if (bubble) bubble->Release3DUI(false);
        }
    }
    // The templates go last, after the bubbles, and also when no root was ever built.
    PrefabDicClear();
}
