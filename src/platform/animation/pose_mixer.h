#pragma once

#include <climits>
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
    /// The targets are looked up anew. Not between `Add` and `Apply`.
    void ForgetTargets();

private:
    /// The weighted sum for one property.
    struct Blend {
        float ShareFor(float wanted, int fromLayer);
        void Add(const Vector4& value, float share);
        Vector4 Mean() const { return sum * (1 / weight); }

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

    struct Binding {
        int clipId;
        std::vector<int> targets;  // for each track, its place among the nodes or the settings
    };

    static constexpr int kNoTarget = -1;

    const std::vector<int>& TargetsOf(Transform& root, const AnimationClip& clip);
    int FindTarget(Transform& root, const Track& track);
    int PlaceOf(Transform& transform);
    int PlaceOf(const Setting& setting);
    Blend& BlendOf(const Track& track, int target);
    static void Write(Node& node);
    static void Write(const Setting& setting);

    std::vector<Binding> m_Bindings;
    std::vector<Node> m_Nodes;
    std::vector<Setting> m_Settings;
};

}  // namespace engine
