#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/common.h"
#include "platform/script/callback.h"

/// Reports the taps on one model.
class VorlinkTapController : public Component {
public:
    using ClickEvent = engine::Action<Ref<GameObject>>;

    static void Describe(Fields<VorlinkTapController>& fields);

    VorlinkTapController();

    /// Replaces the last one.
    void AddClickEvent(const ClickEvent& callback) { m_OnClick = callback; }
    void ClearClickEvent() { m_OnClick = nullptr; }

    LayerMask layer;
    Ref<GameObject> tapGameObject;
    bool penetrateUI = false;  // also take taps that began over the UI

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTap();

    const std::shared_ptr<engine::TapRecognizer> m_Tap = std::make_shared<engine::TapRecognizer>();
    Ref<engine::Camera> m_Camera;
    ClickEvent m_OnClick;
};
