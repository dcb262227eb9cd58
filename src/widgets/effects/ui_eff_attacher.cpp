/*
 * Makes the copies on creation, with the copy for parent i at index i, so that content can play
 * them by the parent's number.
 */
#include "widgets/effects/ui_eff_attacher.h"

namespace {

const RegisterComponent<UIEffAttacher> kEffAttacherType("UIEffAttacher");

constexpr float kForcedPlayDelay = 0.5F;

}  // namespace

void UIEffAttacher::Describe(Fields<UIEffAttacher>& fields) {
    DescribeIn(fields);
    fields.Method("FrcePlay", &UIEffAttacher::FrcePlay);
}

void UIEffAttacher::OnCreate() {
    if (!_prefab) return;
    if (EffectParents.empty()) EffectParents = {gameObject()};
    _gameObjects.clear();
    _particles.clear();
    Refill();
}

void UIEffAttacher::Refill() {
    for (size_t index = 0; _prefab && index < EffectParents.size(); ++index) {
        // A missing parent gets no copy, but the later ones keep their numbers; playing its index
        // does nothing.
        if (EffectParents[index]) MakeCopy(index, *EffectParents[index]);
    }
}

void UIEffAttacher::FrcePlay() {
    Invoke("PlayAll", kForcedPlayDelay, [this] { PlayAll(); });
}
