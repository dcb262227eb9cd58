#pragma once

#include <vector>

#include "platform/animation/track.h"
#include "platform/base/enum_names.h"
#include "platform/scene/asset.h"

namespace engine {

class GameObject;

/// What a clip does at its end. `Default` on a state means the clip's own mode, and on a clip means `Once`.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

EnumNames NamesOf(WrapMode);

/// Tracks that drive an object and those below it. A track whose object or component is missing does nothing.
class AnimationClip : public Asset {
public:
    /// Throws for a faulty track.
    static Ref<AnimationClip> Create(std::string name, std::vector<Track> tracks,
                                     WrapMode wrapMode = WrapMode::Default);

    explicit AnimationClip(std::vector<Track> tracks);

    const std::vector<Track>& GetTracks() const { return m_Tracks; }
    /// Seconds to the last key.
    float GetLength() const { return m_Length; }
    /// The place in the clip after `time` seconds of playing.
    float WrapTime(float time, WrapMode mode) const;
    /// Poses `target` as at that time, which is clamped to the clip.
    void SampleAnimation(GameObject& target, float time) const;

    WrapMode wrapMode = WrapMode::Default;

private:
    std::vector<Track> m_Tracks;
    float m_Length = 0;
};

}  // namespace engine
