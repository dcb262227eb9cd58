/*
 * Lets scripts play animations and control actors. Three small functions adapt the script forms of
 * CallAnim to the single C++ call, each filling in what the shorter form leaves out and passing
 * the rest on. AnimationCtrl and OrvoActorCtrl are then bound with their overloads spelled out,
 * and BindActors runs these steps after the enums, as one registration.
 */
#include "binding/binding.h"
#include "platform/audio/audio_source.h"
#include "world/characters/actors/orvo_actor_ctrl.h"

using engine::WrapMode;

namespace {

// The scripts' forms of `CallAnim` end in a sound flag, which has no effect, and give the index of the chosen clip
// among the kind's. A kind has one clip.
constexpr int kClipIndex = 0;

// The full form, on which the two shorter ones end. A call CallAnim(type) from a script becomes
// CallAnimWithFade with fFadeTime and WrapMode::Default, then arrives here with speed 1.
int CallAnimAtSpeed(AnimationCtrl& control, AnimType type, float fadeTime, WrapMode wrapMode, float speed,
                    bool /*playSe*/) {
    // The script is given index 0 whatever the type is; nothing that CallAnim may report reaches
    // it.
    control.CallAnim(type, fadeTime, wrapMode, speed);
    return kClipIndex;
}

// The speed of 1 is passed on as the float 1.0, and playSe travels along only to fit the parameter
// list.
int CallAnimWithFade(AnimationCtrl& control, AnimType type, float fadeTime, WrapMode wrapMode, bool playSe) {
    return CallAnimAtSpeed(control, type, fadeTime, wrapMode, 1, playSe);
}

// A free function with the same name as the member. The unqualified CallAnim in the binding below
// means this one, while &AnimationCtrl::CallAnim would mean the member.
int CallAnim(AnimationCtrl& control, AnimType type, bool playSe) {
    return CallAnimWithFade(control, type, AnimationCtrl::fFadeTime, WrapMode::Default, playSe);
}

void BindAnimationCtrl(script::Module& module) {
    // Scripts create a control through New, which takes the actor by reference and returns a
    // shared_ptr, so the object lives as long as someone holds it. The three CallAnim forms differ
    // in argument count, leaving out the control: one or two with the defaulted flag, four with
    // fade and wrap mode, and five with speed. A new form should keep the counts distinct.
    module.Class<AnimationCtrl>("AnimationCtrl")
        .Function("New", [](OrvoActorCtrl& actor) { return std::make_shared<AnimationCtrl>(actor); })
        .Method("SetAnimNames", &AnimationCtrl::SetAnimNames)
        .Method("SetAnimName", &AnimationCtrl::SetAnimName)
        .Defaults(std::string())
        .Method("CallAnim", CallAnim)
        .Defaults(false)
        .Method("CallAnim", CallAnimWithFade)
        .Method("CallAnim", CallAnimAtSpeed)
        .Method("Stop", Pick<>(&AnimationCtrl::Stop))
        .Method("Stop", Pick<AnimType>(&AnimationCtrl::Stop))
        .Method("CallAnimWithTime", &AnimationCtrl::CallAnimWithTime)
        .Method("GetAnimLength", &AnimationCtrl::GetAnimLength)
        .Method("GetRemainLength", &AnimationCtrl::GetRemainLength)
        .Method("PlayGetHeroAnim", &AnimationCtrl::PlayGetHeroAnim)
        .Method("PlaySpeIdle", &AnimationCtrl::PlaySpeIdle)
        .Method("SetAnimSpeed", &AnimationCtrl::SetAnimSpeed)
        .Method("Sample", &AnimationCtrl::Sample)
        .Method("Pause", &AnimationCtrl::Pause)
        .Method("IsPlayingAnim", &AnimationCtrl::IsPlayingAnim)
        .Method("IsPlaying", &AnimationCtrl::IsPlaying)
        .Method("RandomLoopPos", &AnimationCtrl::RandomLoopPos);
}

void BindActorCtrl(script::Module& module) {
    // The lambdas give each script form of Initialize and Release one fixed parameter list: one
    // argument to Initialize is the pause flag, two are the formation and force ids. Defaults fill
    // trailing parameters from the right, so PlayEffect without its last two arguments gets false
    // and kEffectReleaseTime. The death effect is wrapped in std::string so that the stored
    // default is a string object.
    module.Class<OrvoActorCtrl, GameBase::PoolCtrl>("OrvoActorCtrl")
        .Method("Initialize", [](OrvoActorCtrl& actor, bool allowPause) { actor.Initialize(allowPause); })
        .Method("Initialize",
                [](OrvoActorCtrl& actor, int formationId, int forceId) { actor.Initialize(formationId, forceId); })
        .Method("Release", [](OrvoActorCtrl& actor) { actor.Release(); })
        .Method("Release", [](OrvoActorCtrl& actor, float seconds) { actor.Release(seconds); })
        .Method("PlayAnim", &OrvoActorCtrl::PlayAnim)
        .Defaults(AnimationCtrl::fFadeTime)
        .Method("StopAnim", Pick<>(&OrvoActorCtrl::StopAnim))
        .Method("StopAnim", Pick<AnimType>(&OrvoActorCtrl::StopAnim))
        .Method("DoEmotion", &OrvoActorCtrl::DoEmotion)
        .Method("PauseAnime", &OrvoActorCtrl::PauseAnime)
        .Method("Sample", &OrvoActorCtrl::Sample)
        .Method("IsPlayingAnim", &OrvoActorCtrl::IsPlayingAnim)
        .Method("IsPlayingAnyAnim", &OrvoActorCtrl::IsPlayingAnyAnim)
        .Method("PlaySpeIdle", &OrvoActorCtrl::PlaySpeIdle)
        .Method("Hurt", &OrvoActorCtrl::Hurt)
        .Method("Die", &OrvoActorCtrl::Die)
        .Defaults(std::string(OrvoActorCtrl::kDeathEffect))
        .Method("PlayEffect", &OrvoActorCtrl::PlayEffect)
        .Defaults(false, OrvoActorCtrl::kEffectReleaseTime)
        .Method("PlayVoice", &OrvoActorCtrl::PlayVoice)
        .Defaults(Vector3::Zero(), false, false)
        .Method("RandomPlayVoice", &OrvoActorCtrl::RandomPlayVoice)
        .Defaults(Vector3::Zero(), false, false)
        .Method("GetRoot", &OrvoActorCtrl::GetRoot)
        .Method("GetNodePosition", &OrvoActorCtrl::GetNodePosition)
        .Method("Show", &OrvoActorCtrl::Show)
        .Method("Pause", &OrvoActorCtrl::Pause)
        .Field("m_kAnimCtrl", &OrvoActorCtrl::m_kAnimCtrl)
        .Field("ForceID", &OrvoActorCtrl::ForceID)
        .Field("FormationID", &OrvoActorCtrl::FormationID)
        .Field("EyeRowCol", &OrvoActorCtrl::EyeRowCol)
        .Field("MouthRowCol", &OrvoActorCtrl::MouthRowCol)
        .Property("ActorPosition", &OrvoActorCtrl::GetActorPosition, &OrvoActorCtrl::SetActorPosition);
}

// The enums go in first because the classes after them use these types in their signatures, as
// AnimType in CallAnim and StopAnim. One function calls the steps in sequence, since separate
// registrations in several files would have no fixed order.
void BindActors(script::Module& module) {
    module.Enum<AnimType>("AnimType");
    module.Enum<RootType>("RootType");
    module.Enum<VoiceType>("VoiceType");
    BindAnimationCtrl(module);
    BindActorCtrl(module);
}

const RegisterBinding kActorBinding(BindActors);

}  // namespace
