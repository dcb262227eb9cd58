#include "platform/animation/pose_mixer.h"

#include "platform/scene/component_type.h"

namespace engine {
namespace {

constexpr float kNegligibleShare = 1e-4F;

/// The track's value as it is blended; a rotation is turned to the same side as those blended so far.
Vector4 Sample(const Track& track, float time, const Vector4& sumSoFar) {
    Vector4 value = track.Evaluate(time);
    if (track.property == TrackProperty::EulerAngles) {
        const Quaternion rotation = Quaternion::Euler(value.XYZ());
        value = {rotation.x, rotation.y, rotation.z, rotation.w};
    } else if (track.property != TrackProperty::Rotation) {
        return value;
    }
    return Dot(value, sumSoFar) < 0 ? value * -1 : value;
}

}  // namespace

float PoseMixer::Blend::ShareFor(float wanted, int fromLayer) {
    if (std::exchange(layer, fromLayer) != fromLayer) leftForLayer = 1 - weight;
    return wanted * leftForLayer;
}

void PoseMixer::Blend::Add(const Vector4& value, float share) {
    sum = sum + value * share;
    weight += share;
}

void PoseMixer::Add(Transform& root, const AnimationClip& clip, float time, float weight, int layer) {
    const std::vector<int>& targets = TargetsOf(root, clip);
    weight = std::min(weight, 1.0F);
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] == kNoTarget) continue;
        const Track& track = clip.GetTracks()[i];
        Blend& blend = BlendOf(track, targets[i]);
        const float share = blend.ShareFor(weight, layer);
        if (share > kNegligibleShare) blend.Add(Sample(track, time, blend.sum), share);
    }
}

void PoseMixer::Apply() {
    for (Node& node : m_Nodes) Write(node);

    // A setting runs the hooks of other components, which may use this mixer again.
    std::vector<Setting> due;
    for (Setting& setting : m_Settings) {
        if (setting.blend.weight > 0) due.push_back(setting);
        setting.blend = {};
    }
    for (const Setting& setting : due) Write(setting);
}

void PoseMixer::ForgetTargets() {
    *this = {};
}

const std::vector<int>& PoseMixer::TargetsOf(Transform& root, const AnimationClip& clip) {
    const auto known = std::ranges::find(m_Bindings, clip.GetInstanceID(), &Binding::clipId);
    if (known != m_Bindings.end()) return known->targets;

    std::vector<int> targets;
    for (const Track& track : clip.GetTracks()) targets.push_back(FindTarget(root, track));
    m_Bindings.push_back({clip.GetInstanceID(), std::move(targets)});
    return m_Bindings.back().targets;
}

int PoseMixer::FindTarget(Transform& root, const Track& track) {
    const Ref<Transform> transform = track.path.empty() ? root : root.Find(track.path);
    if (!transform) return kNoTarget;
    if (track.property == TrackProperty::Active) return PlaceOf(Setting{transform});
    if (track.property != TrackProperty::Field) return PlaceOf(*transform);

    const ComponentType* type = ComponentType::Find(track.component);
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
    const auto key = [](const Setting& of) {
        return std::tuple(of.component.Get(), of.field, of.firstNumber, of.numberCount);
    };
    const size_t place = std::ranges::find(m_Settings, key(setting), key) - m_Settings.begin();
    if (place == m_Settings.size()) m_Settings.push_back(setting);
    return static_cast<int>(place);
}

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
    const Blend position = std::exchange(node.position, {});
    const Blend rotation = std::exchange(node.rotation, {});
    const Blend scale = std::exchange(node.scale, {});
    Transform* transform = node.transform.Get();
    if (!transform) return;

    // A rectangle derives its anchors from a position that is set, so that takes the ordinary way.
    if (position.weight > 0) transform->SetLocalPosition(position.Mean().XYZ());
    if (rotation.weight == 0 && scale.weight == 0) return;
    const Quaternion turn(rotation.sum.x, rotation.sum.y, rotation.sum.z, rotation.sum.w);
    transform->SetLocalPose(transform->GetLocalPosition(),
                            rotation.weight > 0 ? turn.Normalized() : transform->GetLocalRotation(),
                            scale.weight > 0 ? scale.Mean().XYZ() : transform->GetLocalScale());
}

void PoseMixer::Write(const Setting& setting) {
    if (!setting.component) return;
    Component& component = *setting.component;
    const Vector4 value = setting.blend.Mean();
    if (!setting.field) return component.gameObject().SetActive(value.x > 0.5F);
    for (int i = 0; i < setting.numberCount; ++i)
        setting.field->SetNumber(component, setting.firstNumber + i, value[i]);
    component.OnFieldsChanged();
}

}  // namespace engine
