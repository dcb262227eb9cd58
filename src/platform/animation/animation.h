#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animation_state.h"
#include "platform/animation/clip_player.h"

namespace engine {

/// Plays named clips on layers, with cross-fades. Higher layers cover lower ones. While the component is disabled,
/// the clips stand still.
class Animation : public ClipPlayer {
public:
    static void Describe(Fields<Animation>& fields);

    /// Replaces a clip of that name.
    void AddClip(const Ref<AnimationClip>& clip, std::string name);
    void RemoveClip(std::string_view name);
    /// These two give none for an unknown name.
    Ref<AnimationClip> GetClip(std::string_view name) const;
    std::shared_ptr<AnimationState> GetState(std::string_view name) const;
    /// In the order the clips were listed or added.
    const std::vector<std::shared_ptr<AnimationState>>& GetStates() const { return m_States; }
    int GetClipCount() const { return static_cast<int>(m_States.size()); }

    /// Plays the default clip; false without one.
    bool Play();
    /// Stops the other clips of its layer. It starts at its state's time, so a playing clip is not restarted. For an
    /// unknown name it warns and returns false.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    /// The same, while the others of its layer fade out.
    bool CrossFade(std::string_view name, float fadeTime);
    /// Fades to the clip, from the clips of all layers, as the last of those that have an end reaches it. Playing
    /// another clip first, or stopping all, cancels this.
    bool CrossFadeQueued(std::string_view name, float fadeTime);

    /// Stops and rewinds the clips that play.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Poses the object now, as the states stand.
    void Sample();
    void Advance(float deltaTime) override;
    void OnFieldsChanged() override;

    Ref<AnimationClip> defaultClip;
    bool playAutomatically = true;  // the default clip, from its start, whenever the component is enabled

private:
    struct QueuedFade {
        std::shared_ptr<AnimationState> state;
        float fadeTime;
    };

    void OnEnabled() override;
    std::shared_ptr<AnimationState> FindOrWarn(std::string_view name) const;
    void EnsureState(const Ref<AnimationClip>& clip);
    void StartQueuedFade();
    void Mix();

    std::vector<Ref<AnimationClip>> m_Clips;  // those under their own names, which a copy of the object gets too
    std::vector<std::shared_ptr<AnimationState>> m_States;
    std::deque<QueuedFade> m_Queue;
    std::vector<AnimationState*> m_ByLayer;  // scratch for `Mix`
};

}  // namespace engine
