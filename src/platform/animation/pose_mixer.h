#pragma once

#include <climits>
#include <optional>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/transform.h"

namespace engine {

class Field;

/// Blends clips onto one object tree. It looks each clip's targets up once and remembers them.
class PoseMixer {
public:
    /// Add the clips of higher layers first: a lower layer gets only the share of a property that they leave over.
    void Add(Transform& root, const AnimationClip& clip, float time, float weight = 1, int layer = 0);
    /// Writes the blend of what was added, and leaves all else as it is.
    void Apply();
    /// Writes one clip at full weight at once, as `Add` and `Apply` would with nothing else added: the way most
    /// objects are posed in most frames, with no blending. Fields and activity still wait for `Apply`.
    void Pose(Transform& root, const AnimationClip& clip, float time);
    /// The targets are looked up anew. Not between `Add` and `Apply`.
    void ForgetTargets();

private:
    static constexpr int kNoTarget = -1;
    static constexpr int kNoTrack = -1;

    /// The weighted sum for one property.
    struct Blend {
        float ShareFor(float wanted, int fromLayer);
        void Add(const Vector4& value, float share);
        /// Without a division for the one clip at full weight that most poses come from.
        Vector4 Mean() const { return weight == 1 ? sum : sum * (1 / weight); }

        Vector4 sum;
        float weight = 0;
        float leftForLayer = 1;
        int layer = INT_MAX;
    };

    struct Node {
        Ref<Transform> transform;
        Blend position;
        Blend rotation;
        Blend scale;
    };

    /// Some numbers of a component's field; without a field, whether the component's object is active.
    struct Setting {
        Ref<Component> component;
        const Field* field = nullptr;
        int firstNumber = 0;
        int numberCount = 0;
        Blend blend;
    };

    /// The tracks of one clip that drive one node's position, turn and scale.
    struct PosedNode {
        int node;
        Ref<Transform> transform;
        int position = kNoTrack;
        int rotation = kNoTrack;
        int scale = kNoTrack;
        int sharedKeys = kNoTrack;  // a track with the times of all three, whose keys are found for them all
    };

    struct Binding {
        int clipId;
        std::vector<int> targets;           // for each track, its place among the nodes or the settings
        std::vector<std::size_t> nextKeys;  // for each track, where its keys were found last
        std::vector<PosedNode> nodes;
        std::vector<std::size_t> settingTracks;
        bool isPlain = true;  // no two tracks drive one value, so that `Pose` needs no blending
    };

    /// What to write to a transform; what is missing stays as it is.
    struct LocalPose {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
        std::optional<Vector3> scale;
    };

    Binding& BindingOf(Transform& root, const AnimationClip& clip);
    void AddTrack(Binding& binding, const AnimationClip& clip, std::size_t track, float time, float weight, int layer);
    static int SharedKeysOf(const PosedNode& posed, const std::vector<Track>& tracks);
    int FindTarget(Transform& root, const Track& track);
    int PlaceOf(Transform& transform);
    int PlaceOf(const Setting& setting);
    Blend& BlendOf(const Track& track, int target);
    static void Write(Node& node);
    [[gnu::always_inline]] static void Write(Transform& transform, const LocalPose& pose);
    static void Write(const Setting& setting);

    std::vector<Binding> m_Bindings;
    std::vector<Node> m_Nodes;
    std::vector<Setting> m_Settings;
    bool m_HasNodeBlends = false;  // since the last `Apply`
};

}  // namespace engine
