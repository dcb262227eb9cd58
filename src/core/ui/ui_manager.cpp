/*
 * Finds or builds the UI canvas with its camera and event system, and keeps references to them in
 * statics that the rest of the UI reads. GetInst is the way in: with no instance yet, it adopts a
 * canvas named "UICanvas" or builds one, makes sure there is an event system, and keeps the canvas
 * across scenes. The instance is the component that AttachTo puts on the "GUIRoot" node, and its
 * first frame fits the canvas scaler to the screen. Reset forgets the instance and the camera and
 * takes the same path again. Requests for sprite rows go straight on to UIAssetTables.
 */
#include "core/ui/ui_manager.h"

#include "core/ui/adaptation/update_match_width_or_height.h"
#include "core/ui/ui_hooks.h"
#include "platform/render/materials/shader.h"
#include "platform/render/renderers/sorting_layers.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "services/my_component_ctrl.h"

using namespace engine;

namespace {

const RegisterComponent<UIManager> kUIManagerType("UIManager");

constexpr const char* kCanvasName = "UICanvas";
constexpr const char* kCameraName = "UICamera";
constexpr const char* kCameraTag = "GuiCamera";

constexpr float kPixelsPerUnit = 100;
constexpr float kHalfHeight = UIManager::ManualHeight / 2.0F;
constexpr float kPlaneDistance = 10;
constexpr float kUICameraDepth = 10;
constexpr float kSafeCameraDepth = -50;
constexpr Vector3 kCharacterLightAngles(-147.02F, 13.7F, 0);

// A drag starts after this many pixels on a screen of that density.
constexpr int kDragPixels = 5;
constexpr int kDragDpi = 210;

// The camera clears depth only, so it draws over what cameras of lower depth have painted. It sits
// at local z -1000 (10 * 100) and sees 375 / 100 = 3.75 units above and below its centre.
Ref<Camera> BuildUICamera(Transform& canvas) {
    const Ref<GameObject> object = GameObject::Create(kCameraName, canvas);
    object->SetLayer(Layers::kUI);
    object->SetTag(kCameraTag);
    object->transform().SetLocalPosition({0, 0, -kPlaneDistance * kPixelsPerUnit});

    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Depth;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->cullingMask = LayerMask::GetMask({"UI", "UI2"});
    camera->orthographic = true;
    camera->orthographicSize = kHalfHeight / kPixelsPerUnit;
    camera->depth = kUICameraDepth;
    camera->allowMSAA = false;
    return camera;
}

/// Paints the screen black wherever no other camera draws.
void BuildSafeCamera(Transform& canvas) {
    const Ref<Camera> camera = GameObject::Create("SafeCamera", canvas)->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // With no layer to draw, the camera only clears. Its depth of -50 puts it ahead of the UI
    // camera at 10.
    camera->cullingMask = 0;
    camera->depth = kSafeCameraDepth;
    camera->allowMSAA = false;
}

}  // namespace

Ref<UIManager> UIManager::m_Instance;
Ref<GameObject> UIManager::m_UICanvasObj;
Ref<Canvas> UIManager::m_UICanvas;
Ref<CanvasScaler> UIManager::m_CanvasScaler;
Ref<Camera> UIManager::m_UICam;
Ref<EventSystem> UIManager::m_EventSystem;
float UIManager::m_fScreenWidthScale = 1;
float UIManager::m_fScreenHeightScale = 1;
const ClassState UIManager::kClassState(m_Instance, m_UICanvasObj, m_UICanvas, m_CanvasScaler, m_UICam, m_EventSystem,
                                        m_fScreenWidthScale, m_fScreenHeightScale);

// Only AttachTo sets the instance. If a found canvas has no tagged root, the instance stays empty
// and the next call repeats the whole search.
Ref<UIManager> UIManager::GetInst() {
    if (m_Instance) return m_Instance;
    SortingLayers::Define({"Default", "Top", "TopLayer"});
    UIHooks::Get().ShowCanvas3D();

    m_UICanvasObj = GameObject::Find(kCanvasName);
    if (m_UICanvasObj) {
        AdoptRoot();
    } else {
        BuildRoot();
    }
    EnsureEventSystem();
    KeepAcrossScenes(*m_UICanvasObj);
    return m_Instance;
}

void UIManager::Reset() {
    // Both must be emptied first: GetInst returns at once while there is an instance, and
    // AdoptRoot looks for a camera only while none is held.
    m_Instance = nullptr;
    m_UICam = nullptr;
    GetInst();
    ResetUICameraOrthographicSize();
}

// Missing parts are logged, not built. The scaler is not looked up here; SetMatchWidthOrHeight
// fetches it on the first frame.
void UIManager::AdoptRoot() {
    if (const Ref<GameObject> root = GameObject::FindWithTag(kRootTag)) {
        AttachTo(root);
    } else {
        Log::Error("Can't find GUIRoot!!!");
    }
    if (!m_UICam) AdoptCamera();
    if (!m_UICanvas) m_UICanvas = m_UICanvasObj->GetComponent<Canvas>();
    if (!m_UICanvas) Log::Error("UICanvas <Canvas> is not exist!!!");
}

void UIManager::AdoptCamera() {
    Ref<GameObject> object = GameObject::FindWithTag(kCameraTag);
    if (!object) object = GameObject::Find(kCameraName);
    if (!object) return Log::Error("Can't find UICamera");
    // A camera that was found by its name gets the tag, so the next search finds it by tag.
    object->SetTag(kCameraTag);
    m_UICam = object->GetComponent<Camera>();
}

void UIManager::BuildRoot() {
    m_UICanvasObj = GameObject::Create(kCanvasName);
    m_UICanvasObj->SetLayer(Layers::kUI);
    m_UICanvasObj->SetActive(false);  // a canvas that woke without its camera would move to the middle of the screen
    RectTransform& canvasRect = RectTransform::Of(*m_UICanvasObj);

    m_UICam = BuildUICamera(canvasRect);
    BuildSafeCamera(canvasRect);

    m_UICanvas = m_UICanvasObj->AddComponent<Canvas>();
    m_UICanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    m_UICanvas->SetPlaneDistance(kPlaneDistance);
    m_UICanvas->SetWorldCamera(m_UICam);
    m_CanvasScaler = m_UICanvasObj->AddComponent<CanvasScaler>();
    m_CanvasScaler->referenceResolution = Vector2(ManualWidth, ManualHeight);
    m_CanvasScaler->referencePixelsPerUnit = kPixelsPerUnit;
    m_UICanvasObj->AddComponent<GraphicRaycaster>();
    m_UICanvasObj->SetActive(true);

    // The tag is what AdoptRoot searches for, so a Reset after this build finds this same node
    // again.
    RectTransform& GUIRoot = RectTransform::Create(kRootTag, canvasRect);
    GUIRoot.gameObject().SetTag(kRootTag);
    GUIRoot.FillParent();
    AttachTo(GUIRoot.gameObject());
}

void UIManager::AttachTo(const Ref<GameObject>& root) {
    m_Instance = MyComponentCtrl::Attach<UIManager>("_UIManager", false, root);
    // A root from a scene may lie off the canvas's origin; this moves it there.
    root->transform().SetLocalPosition({});
}

void UIManager::EnsureEventSystem() {
    if (m_EventSystem || GameObject::FindObjectOfType<EventSystem>()) return;
    // As a child of the canvas, the event system is kept across scenes along with it.
    m_EventSystem = GameObject::Create("EventSystem", m_UICanvasObj->transform())->AddComponent<EventSystem>();
    // Multiplying first keeps the integer division from dropping too much: 320 dpi gives 1600 /
    // 210 = 7 pixels, where 320 / 210 * 5 would give 5. Below 42 dpi the result is 0.
    m_EventSystem->pixelDragThreshold = static_cast<int>(Screen::GetDpi()) * kDragPixels / kDragDpi;
}

// The component sits on the root node, so the canvas is looked for from its parent. When
// MatchScreen gives no scales, the earlier ones stay, which are 1 at the start.
void UIManager::SetMatchWidthOrHeight() {
    const Ref<Transform> canvas = transform().GetParent();
    if (!canvas) return;
    m_UICanvas = canvas->gameObject().GetComponentInChildren<Canvas>();
    m_CanvasScaler = canvas->gameObject().GetComponentInChildren<CanvasScaler>();
    if (!m_CanvasScaler) return;
    if (const auto scales = MatchScreen(*m_CanvasScaler)) {
        m_fScreenWidthScale = scales->x;
        m_fScreenHeightScale = scales->y;
    }
}

void UIManager::ResetUICameraOrthographicSize() {
    if (!m_UICam) return;
    Camera& camera = *m_UICam;
    // Finds the perspective view that is as high at z = 0 as the orthographic one. A size of 3.75
    // at z = -10 gives atan(0.375), about 20.6 degrees, so a field of view of about 41.1. The size
    // used is the one the camera has on entry, since the standard size is set last.
    const float half = std::atan2(camera.orthographicSize, std::abs(camera.transform().GetPosition().z));
    const float fieldOfView = 2 * half * Mathf::kRad2Deg;
    Shader::Globals().SetMatrix("_PerspCamProj", Matrix4x4::Perspective(fieldOfView, camera.GetAspect(),
                                                                        camera.nearClipPlane, camera.farClipPlane));

    const Vector3 light = Quaternion::Euler(kCharacterLightAngles) * Vector3::Forward();
    Shader::Globals().SetFloatArray("_GlobalCharLight", {light.x, light.y, light.z});

    // The standard size is half the reference height in units, 375 / 100 = 3.75. The constant
    // stands in until a scaler is known.
    camera.orthographicSize = kHalfHeight / (m_CanvasScaler ? m_CanvasScaler->referencePixelsPerUnit : kPixelsPerUnit);
}

void UIManager::SetUICameraOrthographicSize(float size) {
    if (m_UICam) m_UICam->orthographicSize = size;
}

UIAssetTables::Row UIManager::GetUIConfig(UIConfigTypeEnum type, int id) {
    return UIAssetTables::Instance().GetUIConfig(type, id);
}

UIAssetTables::Row UIManager::GetUIConfig(int type, int id) {
    return GetUIConfig(static_cast<UIConfigTypeEnum>(type), id);
}

UIAssetTables::Row UIManager::GetUIConfig(const std::string& assetName) {
    return UIAssetTables::Instance().GetUIConfig(assetName);
}

std::string UIManager::GetUIConfigName(int type, int id) {
    const UIAssetTables::Row row = GetUIConfig(type, id);
    return row ? row->AssetName : "";
}
