/*
 * Registers the effect attachers and the effect mask with the script module. BindCopies binds the
 * playback methods and placement fields shared by UIEffAttacher and the nodes of
 * UIMultiEffAttacher.
 */
#include "binding/binding.h"
#include "widgets/effects/effect_mask.h"
#include "widgets/effects/ui_eff_attacher.h"
#include "widgets/effects/ui_multi_eff_attacher.h"

namespace {

// The table is returned so that callers can chain their own members; T must have each one named
// here.
template <class T>
script::TableBuilder<T> BindCopies(script::TableBuilder<T> table) {
    return table.Method("Play", &T::Play)
        .Method("Stop", &T::Stop)
        .Method("PlayAll", &T::PlayAll)
        .Method("StopAll", &T::StopAll)
        .Method("Refill", &T::Refill)
        .Field("ChangeEffTransform", &T::ChangeEffTransform)
        .Field("EffectPos", &T::EffectPos)
        .Field("EffectScale", &T::EffectScale)
        .Field("GameObjectCtrl", &T::GameObjectCtrl)
        .Field("EffectParents", &T::EffectParents);
}

void BindEffects(script::Module& module) {
    BindCopies(module.Class<UIEffAttacher, Component>("UIEffAttacher")).Method("OnCreate", &UIEffAttacher::OnCreate);

    using Node = UIMultiEffAttacher::Node;
    // A node has no component base, so it gets a constructor for scripts to create it directly.
    BindCopies(module.Class<Node>("UIMultiEffAttacher.Node"))
        .Constructor<>()
        .Method("Init", &Node::Init)
        .Method("Clear", &Node::Clear);

    module.Class<UIMultiEffAttacher, Component>("UIMultiEffAttacher")
        .Method("Play", &UIMultiEffAttacher::Play)
        .Method("PlayAll", &UIMultiEffAttacher::PlayAll)
        .Field("Nodes", &UIMultiEffAttacher::Nodes);

    // Only the type is registered, with no members of its own.
    module.Class<EffectMask, Component>("EffectMask");
}

const RegisterBinding kEffectsBinding(BindEffects);

}  // namespace
