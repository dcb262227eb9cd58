// The island's life cycle and its dolls.
#include "world/scenes/places/isle_of_conquest_scene_control.h"

#include "platform/base/math/random.h"
#include "platform/tween/tweens.h"
#include "world/cameras/follow/head_look_camera.h"

using namespace engine;

Ref<IsleOfConquestSceneControl> IsleOfConquestSceneControl::Instance;
IsleOfConquestSceneControl::TapHandler IsleOfConquestSceneControl::_tapHandler;
IsleOfConquestSceneControl::PanHandler IsleOfConquestSceneControl::_panHandler;
IsleOfConquestSceneControl::PanHandler IsleOfConquestSceneControl::_panCompleteHandler;
const ClassState IsleOfConquestSceneControl::kClassState(Instance, _tapHandler, _panHandler, _panCompleteHandler);

namespace {

const RegisterComponent<IsleOfConquestSceneControl> kIsleOfConquestSceneControlType("IsleOfConquestSceneControl");

constexpr float kPercent = 100;
// At this limit the percentage is 1e8, which still fits an int.
constexpr float kLargestScale = 1e6F;

// A doll that is still loading has nothing to animate.
void Animate(DollControl& doll, AnimType animType) {
    if (const auto actor = doll.GetActorCtrl()) actor->PlayAnim(animType, IsleOfConquestSceneControl::ANIM_FADETIME);
}

}  // namespace

void IsleOfConquestSceneControl::Describe(Fields<IsleOfConquestSceneControl>& fields) {
    fields.Include<SceneCharCtrl>();
    fields.Add("m_dollRoot", &IsleOfConquestSceneControl::m_dollRoot)
        .Add("WalkSpeed", &IsleOfConquestSceneControl::WalkSpeed)
        .Add("DragSpeed", &IsleOfConquestSceneControl::DragSpeed)
        .Add("RandomHeightList", &IsleOfConquestSceneControl::RandomHeightList);
}

void IsleOfConquestSceneControl::OnCreate() {
    Instance = this;
    // The shared zoom is zeroed while the island exists; OnDestroy puts the saved value back.
    path_distance = std::exchange(HeadLookCamera::Patch_DistancePect, 0);
    m_TapRecognizer->Recognized.Connect([this] { OnGestureTap(); });
    m_PanRecognizer->Recognized.Connect([this] { OnGesturePan(); });
    m_PanRecognizer->Completed.Connect([this] { OnGesturePanComplete(); });
    // Kept from before the first drag, since drags change the offset in the configuration itself.
    if (const auto config = HeadLook()) PlayerLookPoint = config->m_CameraLookOffset;
}

void IsleOfConquestSceneControl::OnEnabled() {
    Single<GestureDispatcher>().Add(m_TapRecognizer);
    Single<GestureDispatcher>().Add(m_PanRecognizer);
}

void IsleOfConquestSceneControl::OnFrame() {
    SceneCharCtrl::OnFrame();
    UpdateFun();
}

void IsleOfConquestSceneControl::OnDisabled() {
    Single<GestureDispatcher>().Remove(m_TapRecognizer);
    Single<GestureDispatcher>().Remove(m_PanRecognizer);
}

void IsleOfConquestSceneControl::OnDestroy() {
    // A newer controller may already have taken Instance, and then keeps it.
    if (Instance.Get() == this) Instance = nullptr;
    SceneCharCtrl::OnDestroy();
    HeadLookCamera::Patch_DistancePect = path_distance;
}

void IsleOfConquestSceneControl::Clear() {
    SceneCharCtrl::Clear();
    // The routines are not stopped here: a walk ends by itself once it finds its doll gone.
    m_Walks.clear();
}

float IsleOfConquestSceneControl::Lua_GetRandomHeight() {
    if (!Instance || Instance->RandomHeightList.empty()) return 0;
    const std::vector<float>& heights = Instance->RandomHeightList;
    return heights[Random::Range(0, static_cast<int>(heights.size()))];
}

void IsleOfConquestSceneControl::CreatePlayer(const std::string& dollId, const std::string& modelName, float scale,
                                              LuaFunction onLoaded) {
    // Written as a negated test so that NaN, which fails every ordered comparison, is refused too.
    if (!(std::abs(scale) <= kLargestScale)) throw Error("{0} is no scale for the doll {1}", scale, dollId);
    // The load may outlast this controller, so the action holds a reference that it tests before
    // use.
    const auto whenLoaded = [self = Ref(this), dollId, scale, onLoaded](const Ref<DollControl>&) {
        if (self) self->OnModelLoaded(dollId, scale, onLoaded);
    };
    // The percentage drops fractions, so 0.125 gives 12; OnModelLoaded sets the exact scale on the
    // doll.
    AddModelDollAsync(modelName, static_cast<int>(scale * kPercent), dollId, m_dollRoot, Vector3::Zero(),
                      DollTypeEnum::Player, false, false, false, whenLoaded);
}

void IsleOfConquestSceneControl::OnModelLoaded(const std::string& dollId, float scale, const LuaFunction& onLoaded) {
    const Ref<DollControl> doll = _GetDoll(dollId);
    const Ref<OrvoActorCtrl> actor = doll ? doll->GetActorCtrl() : nullptr;
    if (!actor) return;
    doll->transform().SetLocalScale(Vector3::One() * scale);
    actor->transform().SetLocalRotation(Quaternion::Identity());
    // The script may remove the doll in this call, hence the second test of it below.
    onLoaded.TryCall(actor->gameObject());

    // A walk that began early keeps the model, which would otherwise stay behind.
    if (!doll || IsWalking(dollId)) return;
    doll->SetCustomCtrlModel(false, true);
    doll->IsCustomCtrlModel = true;
}

void IsleOfConquestSceneControl::PlayPlayerAnime(std::int64_t id, AnimType animType, bool stopDie) {
    const Ref<DollControl> doll = _GetDoll(std::to_string(id));
    if (!doll) return Log::Warning("Can't find player Doll for id={0}", id);
    const Ref<OrvoActorCtrl> actor = doll->GetActorCtrl();
    if (!actor) return;
    if (stopDie) actor->StopAnim(AnimType::DIE);
    actor->PlayAnim(animType);
}

bool IsleOfConquestSceneControl::IsWalking(const std::string& dollId) const {
    const auto walk = m_Walks.find(dollId);
    // A walk that lost its doll leaves its handle in the map, so finding one does not prove that
    // it runs.
    return walk != m_Walks.end() && walk->second.IsRunning();
}

void IsleOfConquestSceneControl::MovePlayer(const std::string& dollId, const std::vector<float>& path,
                                            const Action<>& onFinish) {
    const auto isFinite = [](float value) { return std::isfinite(value); };
    // Checked before the current walk is stopped, so a bad path leaves that walk going.
    if (!std::ranges::all_of(path, isFinite)) throw Error("the path of the doll {0} is not finite", dollId);
    StopMove(dollId);
    // While disabled, the old walk has ended but no new one starts, and onFinish is not called.
    if (!IsActiveAndEnabled()) return;
    // A walk that is over at once may have started the next from its finish action.
    const RoutineHandle walk = StartRoutine(Walk(dollId, path, onFinish));
    if (walk.IsRunning()) m_Walks[dollId] = walk;
}

void IsleOfConquestSceneControl::StopMove(const std::string& dollId) {
    const auto walk = m_Walks.extract(dollId);
    if (!walk) return;
    walk.mapped().Stop();
    // The leg's tween runs on and still moves the doll; the flag keeps the model from going along.
    if (const Ref<DollControl> doll = _GetDoll(dollId)) doll->IsCustomCtrlModel = true;
}

// The arguments are copies, because the routine lives on after MovePlayer has returned.
Routine IsleOfConquestSceneControl::Walk(std::string dollId, std::vector<float> path, Action<> onFinish) {
    const Ref<DollControl> doll = _GetDoll(dollId);
    if (!doll) {
        // A doll missing from the start counts as finished, unlike one lost on the way.
        onFinish();
        Log::Error("【雾歌屿】找不到PlayerDoll：{0}", dollId);
        co_return;
    }
    // A doll replaced under the same id counts as gone too.
    const auto isGone = [&] { return !doll || _GetDoll(dollId) != doll; };

    Animate(*doll, AnimType::WALK);
    doll->SetCustomCtrlModel(false, true);
    // Values short of a full point are ignored: 7 values make two legs.
    for (size_t i = 0; i + 2 < path.size(); i += 3) {
        const std::shared_ptr<const bool> arrived = StartLeg(doll->transform(), {path[i], path[i + 1], path[i + 2]});
        co_await WaitUntil([&] { return *arrived || isGone(); });
        if (isGone()) co_return;
    }

    doll->IsCustomCtrlModel = true;
    Animate(*doll, AnimType::NONE);
    // Before onFinish, which may start the next walk: its StopMove would otherwise find this
    // routine, and erasing later would drop the new handle.
    m_Walks.erase(dollId);
    onFinish();
}

std::shared_ptr<const bool> IsleOfConquestSceneControl::StartLeg(Transform& holder, Vector3 goal) const {
    const Vector3 way = goal - holder.GetPosition();
    // At speed 8 a leg of 4 units takes 0.5 seconds; a speed of zero or less makes it 0.
    const float seconds = WalkSpeed > 0 ? way.Magnitude() / WalkSpeed : 0;
    // Shared, since the tween outlives a walk that is stopped.
    const auto arrived = std::make_shared<bool>(false);
    Tweens::Position(holder, goal, seconds)->SetEase(Ease::Linear).OnCompleted([arrived] { *arrived = true; });
    // At speed 8 a leg under 1.6 units keeps the old heading. This also spares LookRotation a zero
    // direction, as a leg of no length takes 0 seconds.
    if (seconds >= MIN_TURNAROUND_TIME) Tweens::Rotation(holder, Quaternion::LookRotation(way), MIN_TURNAROUND_TIME);
    return arrived;
}
