/*
 * Gives scripts the two ways of animating an object: Animation, which works with clips and their
 * states, and Animator, which works with a controller. Three functions bind the value and asset
 * types, the Animation component and the Animator component. Each is passed to its own
 * RegisterBinding constant at the end of the file.
 */
#include "binding/binding.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"

using namespace engine;

namespace {

// Shared by CrossFade and CrossFadeQueued, so that both fade alike when a script gives no time.
constexpr float kDefaultFadeTime = 0.3F;

void BindClips(script::Module& module) {
    module.Enum<WrapMode>("OrvoEngine.WrapMode");
    module.Class<AnimationClip, Asset>("OrvoEngine.AnimationClip")
        .Property("length", &AnimationClip::GetLength)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Method("SampleAnimation", &AnimationClip::SampleAnimation);
    // The normalizedTime property goes through a getter and a setter, while time, speed and weight
    // are read and written directly as fields.
    module.Class<AnimationState>("OrvoEngine.AnimationState")
        .Property("name", &AnimationState::GetName)
        .Property("clip", &AnimationState::GetClip)
        .Property("length", &AnimationState::GetLength)
        .Property("normalizedTime", &AnimationState::GetNormalizedTime, &AnimationState::SetNormalizedTime)
        .Field("time", &AnimationState::time)
        .Field("speed", &AnimationState::speed)
        .Field("weight", &AnimationState::weight)
        .Field("layer", &AnimationState::layer)
        .Field("wrapMode", &AnimationState::wrapMode)
        .Field("enabled", &AnimationState::enabled);
}

void BindAnimation(script::Module& module) {
    // Scripts see the field defaultClip under the name clip. Defaults belongs to the entry just
    // before it, so it has to stay right after its method: a CrossFade call without its last
    // argument passes 0.3. The property isPlaying takes no argument, while the method IsPlaying
    // takes a name; they differ in the case of one letter.
    module.Class<Animation, Component>("OrvoEngine.Animation")
        .Field("clip", &Animation::defaultClip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Property("isPlaying", Pick<>(&Animation::IsPlaying))
        .Method("AddClip", &Animation::AddClip)
        .Method("RemoveClip", &Animation::RemoveClip)
        .Method("GetClip", &Animation::GetClip)
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("GetState", &Animation::GetState)
        .Method("GetStates", &Animation::GetStates)
        .Method("Play", Pick<>(&Animation::Play))
        .Method("Play", Pick<std::string_view>(&Animation::Play))
        .Method("CrossFade", &Animation::CrossFade)
        .Defaults(kDefaultFadeTime)
        .Method("CrossFadeQueued", &Animation::CrossFadeQueued)
        .Defaults(kDefaultFadeTime)
        .Method("Stop", Pick<>(&Animation::Stop))
        .Method("Stop", Pick<std::string_view>(&Animation::Stop))
        .Method("Rewind", Pick<>(&Animation::Rewind))
        .Method("Rewind", Pick<std::string_view>(&Animation::Rewind))
        .Method("IsPlaying", Pick<std::string_view>(&Animation::IsPlaying))
        .Method("Sample", &Animation::Sample);
}

void BindAnimator(script::Module& module) {
    // Bound without members: scripts can hold a controller and assign it to an Animator, but
    // cannot look inside it.
    module.Class<AnimatorController, Asset>("OrvoEngine.AnimatorController");
    module.Class<AnimatorStateInfo>("OrvoEngine.AnimatorStateInfo")
        .ReadOnly("name", &AnimatorStateInfo::name)
        .ReadOnly("length", &AnimatorStateInfo::length)
        .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .Method("IsName", &AnimatorStateInfo::IsName);
    module.Class<Animator, Component>("OrvoEngine.Animator")
        .Field("speed", &Animator::speed)
        .Property("controller", &Animator::GetController, &Animator::SetController)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetBool", &Animator::SetBool)
        .Method("Play", &Animator::Play)
        .Method("GetCurrentStateInfo", &Animator::GetCurrentStateInfo);
}

// Constants in one file are constructed in the order written, so the clip types are handed over
// before Animation. The language fixes no such order between files.
const RegisterBinding kClipsBinding(BindClips);
const RegisterBinding kAnimationBinding(BindAnimation);
const RegisterBinding kAnimatorBinding(BindAnimator);

}  // namespace
