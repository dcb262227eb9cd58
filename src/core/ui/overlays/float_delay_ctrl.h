#pragma once

#include "platform/scene/common.h"

/// The waiting overlay's panel: reveals it after a delay, and owns its effect.
class FloatDelayCtrl : public Component {
public:
    static constexpr const char* kBackgroundPath = "Image_BG";
    static constexpr const char* kCoverPath = "Button_Recover";

    static void Describe(Fields<FloatDelayCtrl>& fields);
    /// Raises the scripts' global event "OnWaittingPanelVisible".
    static void TellScripts(bool isVisible);

    /// Several reveals may wait at once. Deactivating the object cancels them all.
    void StartTimeCounter(float delayTime, bool isHideText);

private:
    void OnCreate() override;
    void CreateEffect();
    Routine TimeDelay(float delayTime, bool isHideText);

    Ref<GameObject> prefab;
    Vector3 effectPos;

    Ref<GameObject> mEffectGo;
    Ref<GameObject> ui_NetConnectingObjectBG;
    Ref<GameObject> ui_NetConnectingObjectButtonCover;
    Ref<GameObject> holdText;
    Ref<GameObject> dotEffect;
};
