// How a bubble's UI object comes and goes.
#include "world/scenes/bubbles/bubble_info.h"

#include "core/bundles/resource_manager.h"
#include "core/ui/add_gui_overlay_shader.h"
#include "core/util.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "world/scenes/bubbles/bubble_kinds.h"

using namespace engine;
using OrvoFramework::ResourceManager;

namespace {

const RegisterComponent<BubbleInfo> kBubbleInfoType("BubbleInfo");

constexpr float kReleaseDelay = 1;

template <class T>
Ref<T> PartOf(const Ref<GameObject>& object, std::string_view path) {
    // An empty path means that the kind has no such part, so the lookup is skipped and the part
    // stays null.
    return path.empty() ? nullptr : OrvoFramework::Util::Get<T>(object, path);
}

}  // namespace

void BubbleInfo::Describe(Fields<BubbleInfo>& fields) {
    fields.Add("EBubbleType", &BubbleInfo::EBubbleType)
        .Add("RotateSameCamera", &BubbleInfo::RotateSameCamera)
        .Add("IsAutoSize", &BubbleInfo::IsAutoSize)
        .Add("IsCustomSize", &BubbleInfo::IsCustomSize)
        .Add("CustomScale", &BubbleInfo::CustomScale)
        .Add("UIOffset", &BubbleInfo::UIOffset)
        .Add("UIRotation", &BubbleInfo::UIRotation)
        .Add("UIScale", &BubbleInfo::UIScale)
        .Add("CheckCameraCanViewLength", &BubbleInfo::CheckCameraCanViewLength)
        .Add("CheckCameraCanViewBound", &BubbleInfo::CheckCameraCanViewBound);
}

void BubbleInfo::OnDisabled() {
    // The order matters. Release3DUI sets m_IsReleased, and SetIsLoadOk clears it again, so
    // TryCreate makes a new object once the bubble is enabled. The other way round, the bubble
    // would stay released.
    Release3DUI(false);
    SetIsLoadOk(false);
    m_IsGray = false;
}

void BubbleInfo::SetIsLoadOk(bool isLoadOk) {
    m_IsLoadOk = isLoadOk;
    // TryCreate gives up while this flag is set, so clearing m_IsLoadOk alone would not bring the
    // object back.
    m_IsReleased = false;
}

void BubbleInfo::TryCreate() {
    if (m_IsLoadOk || m_IsReleased || m_UIRootObj) return;
    if (EBubbleType == BUBBLE_CUSTOM) {
        // A copy, because the call below takes its arguments by reference and rewrites m_Custom
        // while it uses them.
        const CustomLoad last = m_Custom;
        if (last.needsReload) Create3DUIByCustomPrefab(last.nodeName, last.prefabName, m_NeedOverlay, last.callback);
        return;
    }
    const auto prefab = m_prefabDic.find(EBubbleType);
    // No entry means that loading has not begun; an entry without an object means that it is under
    // way. Both cases return, and a later frame tries again.
    if (prefab == m_prefabDic.end()) return PreLoadPrefab();
    if (!prefab->second.Obj) return;
    m_IsLoadOk = true;
    CreateStandard(*prefab->second.Obj);
    RunUIObjLoadCompleteCallback();
}

void BubbleInfo::CreateStandard(const GameObject& prefab) {
    const BubbleKind& kind = kBubbleKinds.at(EBubbleType);
    // The kind can switch these on but not off: a true that was set before stays true.
    IsAutoSize = IsAutoSize || kind.isAutoSize;
    m_NeedOverlay = m_NeedOverlay || kind.needsOverlay;
    CreateUIObject(prefab, GetName() + std::string(kind.nodeSuffix));
    SetTextTitle(PartOf<Text>(m_UIRootObj, kind.titlePath));
    m_TextMessage = PartOf<Text>(m_UIRootObj, kind.messagePath);
    ImageBG = PartOf<Image>(m_UIRootObj, kind.backgroundPath);
    RefreshTexts();
}

void BubbleInfo::Create3DUIByCustomPrefab(const std::string& nodeName, const std::string& prefabName, bool needOverlay,
                                          const UIObjCallback& callback, bool isAutoSize, bool isCustomSize) {
    if (nodeName.empty() || prefabName.empty()) return;
    // Withdraws a load still under way and gives back the earlier template. It also marks the
    // bubble as released, which the next line must undo.
    Release3DUI(false);
    m_IsReleased = false;

    EBubbleType = BUBBLE_CUSTOM;
    RotateSameCamera = true;
    IsAutoSize = isAutoSize;
    IsCustomSize = isCustomSize;
    m_NeedOverlay = needOverlay;
    m_Custom.nodeName = nodeName;
    m_Custom.prefabName = prefabName;
    m_Custom.callback = callback;
    // From here on the template counts as held. Release3DUI will give it back, and TryCreate will
    // not start a second load meanwhile.
    m_Custom.needsReload = false;

    const auto onLoaded = [self = Ref(this)](const Ref<GameObject>& prefab) {
        // The load may finish after the bubble is gone, so the reference is tested first.
        if (self) self->OnCustomLoaded(prefab);
    };
    m_Custom.load.Start([&] { return ResourceManager::LoadPrefabAsync(prefabName, onLoaded); });
}

void BubbleInfo::OnCustomLoaded(const Ref<GameObject>& prefab) {
    m_Custom.load.Finish();
    // After a failed load needsReload is still false, so TryCreate does not ask again each frame.
    // A release and a fresh start are needed for another try.
    if (!prefab) return;
    m_IsLoadOk = true;
    CreateUIObject(*prefab, m_Custom.nodeName);
    // Placed now and not at the next late frame, so that the callback gets an object already in
    // position.
    Place();
    m_Custom.callback(m_UIRootObj);
}

void BubbleInfo::CreateUIObject(const GameObject& prefab, const std::string& nodeName) {
    m_UIRootObj = Instantiate(prefab, UICanvas_3D_Obj()->transform());
    m_UIRootObj->SetName(nodeName);
    m_UIRootObj->transform().SetLocalPosition(Vector3::Zero());
    m_UIRootObj->transform().SetLocalRotation({});
    m_UIRootObj->transform().SetLocalScale(Vector3::One());
    if (m_NeedOverlay) m_UIRootObj->GetOrAddComponent<AddGUIOverlayShader>();
    // With a canvas each, the bubbles are sorted by their distance.
    if (!m_UIRootObj->GetComponent<Canvas>()) {
        m_UIRootObj->AddComponent<Canvas>()->SetOverrideSorting(true);
        // A nested canvas needs a raycaster of its own for its graphics to receive clicks.
        m_UIRootObj->AddComponent<GraphicRaycaster>();
    }
    m_UIRootObj->SetActive(false);
    // Registered for as long as it has an object to release; Release3DUI takes the entry out.
    m_BubbleInfoDic[GetInstanceID()] = this;
}

void BubbleInfo::RunUIObjLoadCompleteCallback() {
    if (m_UIRootObj) LoadUIObjCompleteCall(m_UIRootObj);
}

void BubbleInfo::Set3DUIShowState(bool show) {
    // Kept even while there is no object, so the wish is not lost during loading.
    m_IsShow = show;
    if (m_UIRootObj) m_UIRootObj->SetActive(show);
}

void BubbleInfo::Release3DUI(bool delay) {
    // Stops TryCreate from making the object again in the next frame.
    m_IsReleased = true;
    m_Custom.load.Withdraw();
    if (delay) {
        // The bubble keeps the object meanwhile, so that it follows the character and goes with it.
        Destroy(m_UIRootObj, kReleaseDelay);
    } else {
        Destroy(std::exchange(m_UIRootObj, nullptr));
    }
    // The exchange gives the template back once for each load. The first release finds false and
    // returns the reference; a second one, as when OnDestroy follows OnDisabled, finds true and
    // skips it.
    if (!std::exchange(m_Custom.needsReload, true)) ResourceManager::ReleaseResource(m_Custom.prefabName);
    // These point into the released object, so they are dropped with it even when its destruction
    // is delayed.
    m_TextTitle = nullptr;
    m_TextMessage = nullptr;
    ImageBG = nullptr;
    m_BubbleInfoDic.erase(GetInstanceID());
}
