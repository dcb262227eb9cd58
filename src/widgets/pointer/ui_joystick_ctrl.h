#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "platform/ui/graphics/image.h"

namespace engine {
class BoxCollider;
class PanRecognizer;
}  // namespace engine

enum class JoystickModeEnum {
    JME_Fix,     // the base stays where it is
    JME_Free,    // it jumps to where a pan begins
    JME_Follow,  // and is then pulled along beyond the radius
};

EnumNames NamesOf(JoystickModeEnum);

/// An on-screen joystick of a base, a knob and an arrow, worked by a pan anywhere on the screen.
class UI_Joystick_Ctrl : public Component {
public:
    using ImageRef = Ref<engine::Image>;

    static void Describe(Fields<UI_Joystick_Ctrl>& fields);

    /// On the ground plane; zero while idle.
    Vector3 Direction() const { return m_vDirection; }
    /// 0 at the centre and 100 at the rim. It keeps its last value while idle.
    float Power() const { return m_fPower; }
    void SetImage(ImageRef _kImageBG, ImageRef _kImageFG, ImageRef _kImagePoint);

    /// The direction and the power, in every frame of a pan.
    engine::Action<Vector3, float> OnJoystickMoveFunc;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateTransAndCollider();
    void ChangeImageAlpha(const ImageRef& image, float from, float to) const;
    Vector2 OffsetFromBase(Vector2 screenPosition) const;
    void MoveBase(Vector2 offset) const;
    void OnPanRecognized();
    void OnDragBg(Vector2 screenPosition);
    void PointArrow(Vector2 knob) const;
    void OnMove(Vector2 delta, float distance);
    void EndPan();

    JoystickModeEnum m_eMode = JoystickModeEnum::JME_Follow;
    float m_HideTime = 0.5F;  // of every fade
    float m_Radium = 80;
    ImageRef Image_Bg;
    ImageRef Image_Fg;
    ImageRef Image_Point;
    Ref<Transform> m_Trans_Bg;
    Ref<Transform> m_Trans_Fg;
    Ref<engine::RectTransform> m_RcTrans_Point;
    Ref<engine::Camera> Camera_UI;
    Ref<engine::BoxCollider> m_Collider;  // follows the base
    bool m_bInTouArea = false;
    Vector3 m_vDirection;
    float m_fPower = 0;
    std::shared_ptr<engine::PanRecognizer> m_PanRecognizer;
};
