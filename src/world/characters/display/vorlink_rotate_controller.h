#pragma once

#include "platform/input/gestures/recognizers.h"
#include "platform/scene/common.h"

/// Turns a shown creature with a finger that came down on it.
class VorlinkRotateController : public Component {
public:
    static void Describe(Fields<VorlinkRotateController>& fields);

    VorlinkRotateController();

    Ref<GameObject> rotateGameObject;
    Ref<GameObject> RTTextureObj;  // the UI object that shows the creature's picture
    bool CanUICamera = false;      // also look for the creature through the UI camera

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsModelAt(Vector2 screenPoint) const;
    void OnPan();

    const std::shared_ptr<engine::AnyTouchRecognizer> m_Touch = std::make_shared<engine::AnyTouchRecognizer>();
    const std::shared_ptr<engine::PanRecognizer> m_Pan = std::make_shared<engine::PanRecognizer>();
    bool isOnGameObject = false;
};
