/*
 * A pan recogniser that lives while the component is enabled drives the joystick. The first report
 * of a pan places the base, unless it is fixed, and fades the images in. Each report then limits
 * the finger's offset to the radius, sets the knob and the arrow, and passes direction and power
 * to OnJoystickMoveFunc. EndPan, reached when the pan completes or the component is disabled, puts
 * everything back. m_bInTouArea tells whether a pan is under way, so the opening and closing steps
 * run once per pan.
 */
#include "widgets/pointer/ui_joystick_ctrl.h"

#include "core/ui/ui_manager.h"
#include "platform/input/gestures/gesture_dispatcher.h"
#include "platform/input/gestures/recognizers.h"
#include "platform/physics/colliders/box_collider.h"
#include "platform/render/cameras/camera.h"
#include "platform/ui/ui_tweens.h"

using namespace engine;

namespace {

const RegisterComponent<UI_Joystick_Ctrl> kJoystickType("UI_Joystick_Ctrl");

constexpr float kPanCentimetres = 0.1F;
constexpr float kFaintAlpha = 0.15F;
constexpr float kFullPower = 100;

}  // namespace

EnumNames NamesOf(JoystickModeEnum) {
    using enum JoystickModeEnum;
    return {{"JME_Fix", JME_Fix}, {"JME_Free", JME_Free}, {"JME_Follow", JME_Follow}};
}

void UI_Joystick_Ctrl::Describe(Fields<UI_Joystick_Ctrl>& fields) {
    fields.Add("m_eMode", &UI_Joystick_Ctrl::m_eMode)
        .Add("m_HideTime", &UI_Joystick_Ctrl::m_HideTime)
        .Add("m_Radium", &UI_Joystick_Ctrl::m_Radium)
        .Add("Image_Bg", &UI_Joystick_Ctrl::Image_Bg)
        .Add("Image_Fg", &UI_Joystick_Ctrl::Image_Fg)
        .Add("Image_Point", &UI_Joystick_Ctrl::Image_Point);
}

void UI_Joystick_Ctrl::SetImage(ImageRef _kImageBG, ImageRef _kImageFG, ImageRef _kImagePoint) {
    Image_Bg = std::move(_kImageBG);
    Image_Fg = std::move(_kImageFG);
    Image_Point = std::move(_kImagePoint);
    UpdateTransAndCollider();
}

// Has to run again whenever the images change, or the cached transforms would still be those of
// the old ones. The collider takes the size of the area that holds the base, not of the base
// itself.
void UI_Joystick_Ctrl::UpdateTransAndCollider() {
    m_Trans_Bg = Image_Bg ? &Image_Bg->transform() : nullptr;
    m_Trans_Fg = Image_Fg ? &Image_Fg->transform() : nullptr;
    m_RcTrans_Point = Image_Point ? &Image_Point->rectTransform() : nullptr;

    const RectTransform* area = Image_Bg ? Image_Bg->rectTransform().GetParentRect() : nullptr;
    if (!area) return;
    m_Collider = gameObject().GetOrAddComponent<BoxCollider>();
    m_Collider->SetSize(Vector3(area->GetRect().Size()));
}

void UI_Joystick_Ctrl::OnCreate() {
    UpdateTransAndCollider();
    for (const ImageRef& image : {Image_Bg, Image_Fg}) {
        // The joystick stays invisible until the first pan fades it in.
        if (image) image->SetColor(image->GetColor().WithAlpha(0));
    }
    if (Image_Point) Image_Point->gameObject().SetActive(false);
    UIManager::GetInst();
    Camera_UI = UIManager::UICamera();
}

void UI_Joystick_Ctrl::OnEnabled() {
    m_PanRecognizer = std::make_shared<PanRecognizer>(kPanCentimetres);
    m_PanRecognizer->MoveIsCheckStationary = true;
    m_PanRecognizer->Recognized.Connect([this] { OnPanRecognized(); });
    m_PanRecognizer->Completed.Connect([this] { EndPan(); });
    Single<GestureDispatcher>().Add(m_PanRecognizer);
}

void UI_Joystick_Ctrl::OnDisabled() {
    Single<GestureDispatcher>().Remove(std::exchange(m_PanRecognizer, nullptr));
    // The recogniser has just been removed, so a pan that is cut short is ended here.
    EndPan();
}

void UI_Joystick_Ctrl::ChangeImageAlpha(const ImageRef& image, float from, float to) const {
    if (!image) return;
    image->SetColor(image->GetColor().WithAlpha(from));
    Tweens::GraphicAlpha(image, to, m_HideTime);
}

Vector2 UI_Joystick_Ctrl::OffsetFromBase(Vector2 screenPosition) const {
    // The result is in the base's own space, where zero means that the finger is on the base's
    // origin.
    return m_Trans_Bg->InverseTransformPoint(Camera_UI->ScreenToWorldPoint(Vector3(screenPosition))).XY();
}

void UI_Joystick_Ctrl::MoveBase(Vector2 offset) const {
    m_Trans_Bg->SetLocalPosition(m_Trans_Bg->GetLocalPosition() + Vector3(offset));
    if (m_Collider) m_Collider->SetCenter(m_Collider->GetCenter() + Vector3(offset));
}

void UI_Joystick_Ctrl::OnPanRecognized() {
    const Vector2 finger = m_PanRecognizer->touchLocation();
    if (!std::exchange(m_bInTouArea, true)) {
        // The base goes to the finger, so the offset that OnDragBg measures next is about zero and
        // the knob starts at the centre.
        if (m_eMode != JoystickModeEnum::JME_Fix) MoveBase(OffsetFromBase(finger));
        for (const ImageRef& image : {Image_Bg, Image_Fg, Image_Point}) ChangeImageAlpha(image, kFaintAlpha, 1);
    }
    OnDragBg(finger);
}

void UI_Joystick_Ctrl::OnDragBg(Vector2 screenPosition) {
    const Vector2 reach = OffsetFromBase(screenPosition);
    const Vector2 knob = Vector2::ClampMagnitude(reach, m_Radium);
    // With a radius of 80 and a finger 100 to the right, the knob stops at 80 and the base moves
    // 20 to the right, which leaves the finger on the rim.
    if (m_eMode == JoystickModeEnum::JME_Follow) MoveBase(reach - knob);
    m_Trans_Fg->SetLocalPosition(Vector3(knob));
    if (Image_Point) PointArrow(knob);
    OnMove(knob, knob.Magnitude());
}

void UI_Joystick_Ctrl::PointArrow(Vector2 knob) const {
    const bool isShown = knob.x != 0 && knob.y != 0;
    Image_Point->gameObject().SetActive(isShown);
    if (!isShown) return;
    m_RcTrans_Point->SetSizeDelta({knob.Magnitude(), m_RcTrans_Point->GetSizeDelta().y});
    // The knob's angle less half a turn: a knob at (30, 30) lies at 45 degrees and gives -135.
    m_RcTrans_Point->SetLocalEulerAngles({0, 0, std::atan2(knob.y, knob.x) * Mathf::kRad2Deg - 180});
}

void UI_Joystick_Ctrl::OnMove(Vector2 delta, float distance) {
    const Vector2 direction = delta.Normalized();
    m_vDirection = {direction.x, 0, direction.y};
    // The check avoids a division by zero. A knob 40 from the centre with a radius of 80 gives
    // 0.5, so a power of 50.
    const float power = m_Radium > 0 ? distance / m_Radium : 0;
    m_fPower = power * kFullPower;
    OnJoystickMoveFunc(m_vDirection, m_fPower);
}

void UI_Joystick_Ctrl::EndPan() {
    // OnDisabled calls this even when no pan is under way, and then no fade may start.
    if (!std::exchange(m_bInTouArea, false)) return;
    m_vDirection = Vector3::Zero();
    if (m_Trans_Fg) m_Trans_Fg->SetLocalPosition(Vector3::Zero());
    if (Image_Point) Image_Point->gameObject().SetActive(false);
    for (const ImageRef& image : {Image_Bg, Image_Fg}) ChangeImageAlpha(image, kFaintAlpha, 0);
}
