#pragma once

#include "platform/scene/common.h"

namespace engine {
class Tween;
}

/// A reward that flies to its place: it holds with its icon, travels along a curve, and ends in a highlight. The
/// curve is fixed when the object wakes. Hiding the object ends a play.
class EffectPlayer : public Component {
public:
    static constexpr float kUsualHighlightTime = 0.5F;

    static void Describe(Fields<EffectPlayer>& fields);

    /// The seconds of the flight, of the hold before it and of the highlight after it.
    void PlayEffect(float playTime, float delayTime, float highTime = kUsualHighlightTime);

private:
    void OnCreate() override;
    void OnDisabled() override;

    Routine Play(float playTime, float delayTime);
    void FlyTo(size_t point, float segmentTime);
    void Highlight();
    void Finish();
    void Interrupt();
    void ShowHold(bool isShown);
    void ShowIcon(bool isShown);
    void HideStages();

    Ref<GameObject> holdEffect;
    Ref<GameObject> moveEffect;
    Ref<GameObject> highlightEffect;
    Ref<Transform> intervalTrans;  // the curve's control point
    Ref<Transform> toTrans;

    Vector3 originPos;
    std::vector<Vector3> points;
    float highlightTime = kUsualHighlightTime;
    bool isPlayFinish = false;
    std::shared_ptr<engine::Tween> m_Segment;
};
