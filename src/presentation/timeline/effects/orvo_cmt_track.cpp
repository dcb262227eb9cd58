/*
 * Sends an effect along the way between two characters, either moved by a timer or stretched once
 * to the full length. OnPlay reads both node positions, spawns and places the effect, and lets
 * Launch choose by Mode. A flight lives in m_kTimerMgr, which OnFrame advances; a beam needs no
 * timer and stays as it was set. When the effect ends, its meshes are hidden, its trails emptied
 * and its clip removed, and the next OnPlay shows the meshes again.
 */
#include "core/timers/linear_move_timer.h"
#include "core/timers/timer_mgr.h"
#include "platform/animation/animation.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/trail_renderer.h"
#include "presentation/timeline/effects/effect_command.h"

using namespace engine;

namespace {

// AddClip, Play and RemoveClip must share this name, or the clip would stay on the effect.
constexpr const char* AnimName = "TrackAnim";
// The length along +Z that a beam is made with.
constexpr float kBeamLength = 10;

// No mode has the value 1, so the numbers are written out; without them the later modes would move
// down by one.
enum class TrackMode {
    FLY_TO_TARGET = 0,
    FLY_TO_TARGET_FORMATION_CENTER = 2,
    POINT_TO_POINT = 3,
    POINT_TO_TARGET_FORMATION_CENTER = 4,
    TARGET_TO_SELF = 5
};

EnumNames NamesOf(TrackMode) {
    using enum TrackMode;
    return {{"FLY_TO_TARGET", FLY_TO_TARGET},
            {"FLY_TO_TARGET_FORMATION_CENTER", FLY_TO_TARGET_FORMATION_CENTER},
            {"POINT_TO_POINT", POINT_TO_POINT},
            {"POINT_TO_TARGET_FORMATION_CENTER", POINT_TO_TARGET_FORMATION_CENTER},
            {"TARGET_TO_SELF", TARGET_TO_SELF}};
}

void ShowMeshes(const GameObject& effect, bool shown) {
    for (const auto& mesh : effect.GetComponentsInChildren<MeshRenderer>()) mesh->SetEnabled(shown);
}

void Place(Transform& effect, const OrvoActorCtrl& sender, Vector3 from, Vector3 towards) {
    effect.SetPosition(from);
    effect.SetLocalScale(sender.transform().GetLocalScale());
    effect.LookAt(towards);
}

void StretchTo(Transform& beam, Vector3 end) {
    Vector3 scale = beam.GetLocalScale();
    // Measured from the beam's own position, so Place must have run before. An end 25 away gives
    // 25 / 10 = 2.5; x and y keep the sender's scale.
    scale.z = Vector3::Distance(beam.GetPosition(), end) / kBeamLength;
    beam.LookAt(end);
    beam.SetLocalScale(scale);
}

/// A projectile that flies between the two characters, or a beam that spans the way.
class OrvoCmtTrack : public EffectCommand {
public:
    static void Describe(Fields<OrvoCmtTrack>& fields) {
        fields.Include<EffectCommand>()
            .Add("Mode", &OrvoCmtTrack::Mode)
            .Add("SelfNode", &OrvoCmtTrack::SelfNode)
            .Add("TargetNode", &OrvoCmtTrack::TargetNode)
            .Add("DelayReleaseTime", &OrvoCmtTrack::DelayReleaseTime)
            .Add("Acceleration", &OrvoCmtTrack::Acceleration)
            .Add("m_kAnimClip", &OrvoCmtTrack::m_kAnimClip);
    }

private:
    void OnPlay() override {
        const Vector3 self = Actor().GetNodePosition(SelfNode);
        const Vector3 target = Target().GetNodePosition(TargetNode);

        m_kTimerMgr.Clear();  // in a loop, the last round's flight may still hold this effect
        Transform& effect = SpawnEffect();
        Place(effect, Actor(), self, target);
        // An earlier OnEffectEnding may have hidden these meshes.
        ShowMeshes(effect.gameObject(), true);
        Launch(effect, self, target);

        if (!m_kAnimClip) return;
        m_kAnim = effect.gameObject().GetOrAddComponent<Animation>();
        m_kAnim->AddClip(m_kAnimClip, AnimName);
        m_kAnim->Play(AnimName);
    }

    void Launch(Transform& effect, Vector3 self, Vector3 target) {
        switch (Mode) {
            case TrackMode::FLY_TO_TARGET: return FlyTo(target, Target().GetRoot(TargetNode));
            case TrackMode::FLY_TO_TARGET_FORMATION_CENTER: return FlyTo(CenterOf(Target()), nullptr);
            case TrackMode::POINT_TO_POINT: return StretchTo(effect, target);
            case TrackMode::POINT_TO_TARGET_FORMATION_CENTER: return StretchTo(effect, CenterOf(Target()));
            case TrackMode::TARGET_TO_SELF:
                // OnPlay has placed the effect at the actor. This moves it to the other end, turns
                // it round and gives it the target's scale instead.
                Place(effect, Target(), target, self);
                return FlyTo(self, Actor().GetRoot(SelfNode));
        }
    }

    /// The end keeps its offset from `node` until the flight's first step.
    void FlyTo(Vector3 end, const Ref<GameObject>& node) {
        // An end at (0, 2, 5) with the node at (0, 0, 5) gives the offset (0, 2, 0). Without a
        // node, the offset is the end point itself.
        const Vector3 offset = node ? end - node->transform().GetPosition() : end;
        m_kTimerMgr.AddTimer(std::make_shared<GameBase::LinearMoveTimer>(
            0, GetDuration(), GetDuration(), GetEffect(), node, offset, Acceleration, false, false, false));
    }

    // The flight's last step may come after the command's end.
    void OnFrame() override {
        // IsPlaying is not asked, so a flight can finish after Stop, while a pause still holds it.
        // The base's OnFrame is not called, so neither its clock nor OnStep runs for this command.
        if (!IsPause()) m_kTimerMgr.OnUpdate(Time::GetDeltaTime());
    }

    // Drops an unfinished flight, so that it does not go on when the command is enabled again.
    void OnDisabled() override { m_kTimerMgr.Clear(); }

    void OnEffectEnding(GameObject& effect) override {
        ShowMeshes(effect, false);
        for (const auto& trail : effect.GetComponentsInChildren<TrailRenderer>()) trail->Clear();
        // m_kAnim is emptied as it is read, so a second call for the same play removes nothing.
        if (const Ref<Animation> animation = std::exchange(m_kAnim, nullptr)) animation->RemoveClip(AnimName);
    }

    TrackMode Mode = TrackMode::FLY_TO_TARGET;
    RootType SelfNode = RootType::ROOT;
    RootType TargetNode = RootType::ROOT;
    float Acceleration = 0;  // the exponent of the flight's progress; 0 is even
    Ref<AnimationClip> m_kAnimClip;

    GameBase::TimerMgr m_kTimerMgr;
    Ref<Animation> m_kAnim;
};

const RegisterComponent<OrvoCmtTrack> kType("OrvoCmtTrack");

}  // namespace
