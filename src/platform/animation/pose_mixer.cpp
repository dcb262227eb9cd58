/*
 * Blends clip tracks into poses and settings and writes them to the scene. A clip is bound once to
 * its targets, which are places in the lists of nodes and settings, so that clips driving the same
 * thing meet in one blend. `Add` gathers weighted values there and `Apply` writes and clears them.
 * `Pose` is the short way for a single clip at full weight: it writes the nodes at once, but its
 * settings still wait for `Apply`. Clips must be added layer by layer, from the highest down.
 */
#include "platform/animation/pose_mixer.h"

#include "platform/scene/component_type.h"

namespace engine {
namespace {

// Smaller shares are skipped before the track is sampled, which saves the work for a change nobody
// would see.
constexpr float kNegligibleShare = 1e-4F;

// These are always inline, as `Track::Evaluate` is: every frame calls them for every track and node, and a value
// that a call hands back comes in two halves, which the caller stores and loads whole, and then waits for.

/// A turn as the four numbers of a quaternion, of any length.
[[gnu::always_inline]] inline Vector4 TurnOf(const Track& track, const Vector4& value) {
    if (track.property != TrackProperty::EulerAngles) return value;
    const Quaternion rotation = Quaternion::Euler(value.XYZ());
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// The track's value as it is blended; a rotation is turned to the same side as those blended so far.
[[gnu::always_inline]] inline Vector4 Sample(const Track& track, float time, std::size_t& nextKey,
                                             const Vector4& sumSoFar) {
    const Vector4 value = track.Evaluate(time, nextKey);
    if (track.property != TrackProperty::Rotation && track.property != TrackProperty::EulerAngles) return value;
    const Vector4 turn = TurnOf(track, value);
    // A quaternion and its negative are the same turn, but would cancel in a sum: (0, 0, 0, 1) and
    // (0, 0, 0, -1) add up to nothing. A first value meets an empty sum, whose dot product is 0,
    // and stays as it is.
    return Dot(turn, sumSoFar) < 0 ? turn * -1 : turn;
}

/// As `Quaternion::Normalized`, to the bit.
[[gnu::always_inline]] inline Quaternion UnitTurn(const Vector4& sum) {
    const float length = std::sqrt(Dot(sum, sum));
    // Opposed turns can cancel to length 0, and the negated test catches NaN as well.
    if (!(length > 0) || !std::isfinite(length)) return Quaternion::Identity();
    return {sum.x / length, sum.y / length, sum.z / length, sum.w / length};
}

}  // namespace

// What a layer may use is settled when its first clip arrives, as the part that higher layers
// left. If layer 1 took 0.25, a clip on layer 0 with weight 1 gets 0.75. Clips of the same layer
// all scale by that same part, so the clips of one layer must come one after another. A layer
// whose weights exceed 1 leaves less than nothing, and `AddTrack` drops the shares that follow.
float PoseMixer::Blend::ShareFor(float wanted, int fromLayer) {
    if (std::exchange(layer, fromLayer) != fromLayer) leftForLayer = 1 - weight;
    return wanted * leftForLayer;
}

void PoseMixer::Blend::Add(const Vector4& value, float share) {
    sum = sum + value * share;
    weight += share;
}

void PoseMixer::Add(Transform& root, const AnimationClip& clip, float time, float weight, int layer) {
    Binding& binding = BindingOf(root, clip);
    weight = std::min(weight, 1.0F);
    // This tells `Apply` that the nodes hold blends; after `Pose` alone it can skip them.
    m_HasNodeBlends = true;
    for (std::size_t track = 0; track < binding.targets.size(); ++track)
        AddTrack(binding, clip, track, time, weight, layer);
}

void PoseMixer::AddTrack(Binding& binding, const AnimationClip& clip, std::size_t track, float time, float weight,
                         int layer) {
    const int target = binding.targets[track];
    if (target == kNoTarget) return;
    const Track& keys = clip.GetTracks()[track];
    Blend& blend = BlendOf(keys, target);
    // This is asked even when the share turns out negligible, because it also notes the change of
    // layer.
    const float share = blend.ShareFor(weight, layer);
    if (share > kNegligibleShare) blend.Add(Sample(keys, time, binding.nextKeys[track], blend.sum), share);
}

void PoseMixer::Apply() {
    if (std::exchange(m_HasNodeBlends, false)) {
        for (Node& node : m_Nodes) Write(node);
    }

    // A setting runs the hooks of other components, which may use this mixer again.
    std::vector<Setting> due;
    // Each blend is copied and cleared before the first setting is written, so a hook that uses
    // this mixer finds it empty and cannot disturb the list being written.
    for (Setting& setting : m_Settings) {
        if (setting.blend.weight > 0) due.push_back(setting);
        setting.blend = {};
    }
    for (const Setting& setting : due) Write(setting);
}

inline void PoseMixer::Write(Transform& transform, const LocalPose& pose) {
    // A rectangle derives its anchors from a position that is set; both ways tell it.
    if (!pose.rotation && !pose.scale) {
        if (pose.position) transform.SetLocalPosition(*pose.position);
        return;
    }
    // Parts that no track drives are filled with their present values.
    transform.SetLocalPose(pose.position.value_or(transform.GetLocalPosition()),
                           pose.rotation.value_or(transform.GetLocalRotation()),
                           pose.scale.value_or(transform.GetLocalScale()));
}

void PoseMixer::Pose(Transform& root, const AnimationClip& clip, float time) {
    Binding& binding = BindingOf(root, clip);
    // When two tracks drive the same part of a node they have to be averaged, which only the
    // blending way does.
    if (!binding.isPlain) return Add(root, clip, time);
    const std::vector<Track>& tracks = clip.GetTracks();
    std::vector<std::size_t>& keys = binding.nextKeys;
    const std::vector<PosedNode>& nodes = binding.nodes;
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        PrefetchPosesAhead(
            node, nodes.size(), [&](std::size_t ahead) -> auto& { return nodes[ahead].transform; });
        const PosedNode& posed = nodes[node];
        Transform* transform = posed.transform.Get();
        // The object may have been destroyed since the clip was bound.
        if (!transform) continue;
        // With no blending, a turn needs no side chosen: there is nothing to agree with.
        const KeyPlace shared =
            posed.sharedKeys == kNoTrack ? KeyPlace() : tracks[posed.sharedKeys].Locate(time, keys[posed.sharedKeys]);
        // When a node's tracks have the same key times, one search above serves up to three
        // values; otherwise each track searches with its own remembered key.
        const auto valueOf = [&](int track) __attribute__((always_inline)) {
            const Track& driver = tracks[track];
            return driver.ValueAt(posed.sharedKeys == kNoTrack ? driver.Locate(time, keys[track]) : shared);
        };
        LocalPose pose;
        if (posed.position != kNoTrack) pose.position = valueOf(posed.position).XYZ();
        if (posed.rotation != kNoTrack)
            pose.rotation = UnitTurn(TurnOf(tracks[posed.rotation], valueOf(posed.rotation)));
        if (posed.scale != kNoTrack) pose.scale = valueOf(posed.scale).XYZ();
        Write(*transform, pose);
    }
    // Settings go through a blend at full weight, as their hooks must not run before `Apply`.
    for (const std::size_t track : binding.settingTracks) AddTrack(binding, clip, track, time, 1, 0);
}

void PoseMixer::ForgetTargets() {
    *this = {};
}

PoseMixer::Binding& PoseMixer::BindingOf(Transform& root, const AnimationClip& clip) {
    // Only the clip is the key, not the root, so a mixer must serve one root until its targets are
    // forgotten. Targets that were missing are remembered too, and an object added later is not
    // found before then.
    const auto known = std::ranges::find(m_Bindings, clip.GetInstanceID(), &Binding::clipId);
    if (known != m_Bindings.end()) return *known;

    Binding binding{.clipId = clip.GetInstanceID()};
    const std::vector<Track>& tracks = clip.GetTracks();
    for (std::size_t track = 0; track < tracks.size(); ++track) {
        const int target = FindTarget(root, tracks[track]);
        // Missing targets are stored as well, to keep this list in step with the clip's tracks.
        binding.targets.push_back(target);
        if (target == kNoTarget) continue;
        const TrackProperty property = tracks[track].property;
        if (property == TrackProperty::Active || property == TrackProperty::Field) {
            binding.settingTracks.push_back(track);
            continue;
        }
        auto posed = std::ranges::find(binding.nodes, target, &PosedNode::node);
        // A node enters with its first track, and later tracks for the same node fill in its other
        // parts.
        if (posed == binding.nodes.end()) posed = binding.nodes.insert(posed, {target, m_Nodes[target].transform});
        int& driver = property == TrackProperty::Position ? posed->position
                      : property == TrackProperty::Scale  ? posed->scale
                                                          : posed->rotation;
        // A second track for a part ends the plain case, for instance a rotation and an Euler
        // track on one object. The later one then overwrites the driver, which does no harm
        // because `Pose` no longer uses it.
        binding.isPlain = binding.isPlain && driver == kNoTrack;
        driver = static_cast<int>(track);
    }
    for (PosedNode& posed : binding.nodes) posed.sharedKeys = SharedKeysOf(posed, tracks);
    binding.nextKeys.resize(tracks.size());
    return m_Bindings.emplace_back(std::move(binding));
}

// Gives a track whose keys can be located for all parts of the node, or none if any times differ.
// A single driver shares with itself. Position and scale keyed at 0, 1, 2 with a rotation at 0, 2
// share nothing.
int PoseMixer::SharedKeysOf(const PosedNode& posed, const std::vector<Track>& tracks) {
    int first = kNoTrack;
    for (const int track : {posed.position, posed.rotation, posed.scale}) {
        if (track == kNoTrack) continue;
        if (first == kNoTrack) first = track;
        if (tracks[track].times != tracks[first].times) return kNoTrack;
    }
    return first;
}

int PoseMixer::FindTarget(Transform& root, const Track& track) {
    const Ref<Transform> transform = track.path.empty() ? root : root.Find(track.path);
    if (!transform) return kNoTarget;
    // A setting without a field stands for the object's active flag, with its transform as the
    // component.
    if (track.property == TrackProperty::Active) return PlaceOf(Setting{transform});
    if (track.property != TrackProperty::Field) return PlaceOf(*transform);

    const ComponentType* type = ComponentType::Find(track.component);
    // The component is looked for on the object at the end of the path, not above or below it.
    const Ref<Component> component = type ? transform->gameObject().FindComponent(type->GetKind()) : nullptr;
    const Field* field = component ? type->GetFields().Find(track.field) : nullptr;
    return field ? PlaceOf({component, field, track.firstNumber, track.numberCount}) : kNoTarget;
}

int PoseMixer::PlaceOf(Transform& transform) {
    const size_t place = std::ranges::find(m_Nodes, Ref(&transform), &Node::transform) - m_Nodes.begin();
    if (place == m_Nodes.size()) m_Nodes.push_back({transform});
    return static_cast<int>(place);
}

int PoseMixer::PlaceOf(const Setting& setting) {
    // A setting is known by the exact range of numbers it drives. Two clips on one part of a field
    // share a blend, but a track for the whole field and one for a single part of it do not.
    const auto key = [](const Setting& of) {
        return std::tuple(of.component.Get(), of.field, of.firstNumber, of.numberCount);
    };
    const size_t place = std::ranges::find(m_Settings, key(setting), key) - m_Settings.begin();
    if (place == m_Settings.size()) m_Settings.push_back(setting);
    return static_cast<int>(place);
}

// The property decides which list `target` is a place in, and must be the one it was found with.
// The default case covers the active flag and fields.
PoseMixer::Blend& PoseMixer::BlendOf(const Track& track, int target) {
    switch (track.property) {
        case TrackProperty::Position: return m_Nodes[target].position;
        case TrackProperty::Rotation:
        case TrackProperty::EulerAngles: return m_Nodes[target].rotation;
        case TrackProperty::Scale: return m_Nodes[target].scale;
        default: return m_Settings[target].blend;
    }
}

void PoseMixer::Write(Node& node) {
    LocalPose pose;
    if (node.position.weight > 0) pose.position = node.position.Mean().XYZ();
    // The sum needs no division by its weight, since scaling to unit length removes any common
    // factor.
    if (node.rotation.weight > 0) pose.rotation = UnitTurn(node.rotation.sum);
    if (node.scale.weight > 0) pose.scale = node.scale.Mean().XYZ();
    // This happens even if the transform is gone, so that no blend carries over into the next
    // frame.
    node.position = node.rotation = node.scale = {};
    if (Transform* transform = node.transform.Get()) Write(*transform, pose);
}

void PoseMixer::Write(const Setting& setting) {
    // A hook run by an earlier setting may have destroyed this component.
    if (!setting.component) return;
    Component& component = *setting.component;
    const Vector4 value = setting.blend.Mean();
    // Clips that disagree are settled by weight: 0.6 for active against 0.4 for inactive gives
    // 0.6, and the object is active. An even split gives 0.5 and leaves it inactive.
    if (!setting.field) return component.gameObject().SetActive(value.x > 0.5F);
    for (int i = 0; i < setting.numberCount; ++i)
        setting.field->SetNumber(component, setting.firstNumber + i, value[i]);
    // The hook runs once, after all the numbers are in place, so it does not see a half-written
    // field.
    component.OnFieldsChanged();
}

}  // namespace engine
