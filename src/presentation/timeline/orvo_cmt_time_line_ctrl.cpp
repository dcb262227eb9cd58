/*
 * Plays a timeline by counting whole frames and starting and stopping its commands as their frames
 * come. Initialize prepares the commands and connects the battle's signals. UpdateFrame then runs
 * at most one frame per call, until Length is reached or Stop is called; Stop ends the commands,
 * releases the player and reports completion. Commands and callbacks may stop or restart the
 * player in mid-call, so m_Run numbers the runs, and code that follows such a call checks it
 * before going on.
 */
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"

#include "core/script_traceback.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/battle/orvo_battle_engine.h"
#include "presentation/timeline/orvo_cmt_base.h"

float OrvoCmtTimeLineCtrl::FRAME_RATE = DEFAULT_FRAME_RATE;

namespace {

const RegisterComponent<OrvoCmtTimeLineCtrl> kType("OrvoCmtTimeLineCtrl");
const engine::ClassState kClassState(OrvoCmtTimeLineCtrl::FRAME_RATE);

constexpr const char* kFrameFailure = "[OrvoCmtTimeLineCtrl]{0} error";
constexpr float kDuckedVolume = 0.5F;
constexpr int kRandomCameraChance = 20;  // in 99

int FrameOf(float seconds) {
    // At 30 frames a second, 0.5 seconds is frame 15, and so is 0.51 (15.3). A command with that
    // start and end never starts.
    return Mathf::RoundToInt(seconds * OrvoCmtTimeLineCtrl::FRAME_RATE);
}

CameraAnimMode DrawCameraMode(CameraAnimMode wanted) {
    // Draws of 1 to 20 keep RANDOM and higher ones become SKIP; other wanted modes pass unchanged.
    const bool isSkipped = wanted == CameraAnimMode::RANDOM && Random::Range(1, 100) > kRandomCameraChance;
    return isSkipped ? CameraAnimMode::SKIP : wanted;
}

}  // namespace

void OrvoCmtTimeLineCtrl::Describe(Fields<OrvoCmtTimeLineCtrl>& fields) {
    using Self = OrvoCmtTimeLineCtrl;
    fields.Include<PoolCtrl>()
        .Add("Length", &Self::Length)
        .Add("IsCanPause", &Self::IsCanPause)
        .Add("IsLoop", &Self::IsLoop)
        .Add("LoopStart", &Self::LoopStart)
        .Add("LoopEnd", &Self::LoopEnd)
        .Add("CtrlBgmVolume", &Self::CtrlBgmVolume)
        .Add("OwnerActor", &Self::OwnerActor)
        .Add("TargetActor", &Self::TargetActor)
        .Add("TimeLines", &Self::TimeLines)
        .Method("RefreshTimeLines", &Self::RefreshTimeLines)
        .Method("PlayMenu", &Self::PlayMenu);
}

// By index, since a command may call a script that edits the list.
template <class Visit>
void OrvoCmtTimeLineCtrl::ForEachCommand(Visit visit) const {
    // The size is read anew each turn, and entries whose command is gone are skipped.
    for (size_t i = 0; i < TimeLines.size(); ++i) {
        if (OrvoCmtBase* command = TimeLines[i].Get()) visit(*command);
    }
}

template <class Step>
void OrvoCmtTimeLineCtrl::Guard(const char* heading, Step step) const {
    // A failure ends only `step`; the caller goes on with its next line.
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Exception(Format(heading, m_strName), failure);
    }
}

void OrvoCmtTimeLineCtrl::OnEnabled() {
    const auto module = TimelineModule::Find();
    if (!module) return;
    // Made once and kept, since OnDisabled must hand back the action that was registered. The Ref
    // lets a late call see that the player is gone.
    if (!updateAction) {
        updateAction = [self = Ref(this)] {
            if (self) self->UpdateFrame();
        };
    }
    module->RegisterUpdate(updateAction);
    m_Module = module;
}

void OrvoCmtTimeLineCtrl::OnDisabled() {
    if (const auto module = m_Module.lock()) module->UnRegisterUpdate(updateAction);
}

void OrvoCmtTimeLineCtrl::OnDestroy() {
    m_BattlePause.Disconnect();
    m_BattleStop.Disconnect();
    // A player that is still initialized here was not released; while the application quits, that
    // is no error.
    if (!IsInitialized() || m_IsQuitting) return;
    Log::Error("[TimelineCtrl] Destroy {0} bypass Release!!!", GetName());
    LogScriptTraceback(engine::LogLevel::Error);
}

void OrvoCmtTimeLineCtrl::Initialize(Ref<GameObject> owner, Ref<GameObject> target, PlayTimeLineMode mode,
                                     bool fromLoopStart, CameraAnimMode cameraMode) {
    if (m_strName.empty()) m_strName = GetName();
    // A restart must not take the last run's changes for the state to go back to.
    if (std::exchange(m_bIsPlaying, false)) StopCommands(true);

    PoolCtrl::Initialize(false);
    // The characters must be set before InitCommands, where each command looks them up.
    OwnerActor = std::move(owner);
    TargetActor = std::move(target);
    m_iCurrentFrame = fromLoopStart && IsLoop ? LoopStart : 0;
    InitCommands();

    // From here on IsInRun fails for the run before, so a frame of it that led to this restart
    // does no more.
    const unsigned run = ++m_Run;
    m_bIsPlaying = true;
    m_bIsPause = false;
    IsLoopActive = true;
    PlayMode = mode;
    CameraMode = DrawCameraMode(cameraMode);
    if (IsCanPause) m_BattlePause = OrvoBattleEngine::OnPause().Connect([this](bool paused) { OnPause(paused); });
    m_BattleStop = OrvoBattleEngine::OnStop().Connect([this] { Stop(); });

    // Runs the first frame at once; in DUNGEON_MODE it waits for the next update. Show reaches
    // only commands that are playing, so it has to come after this.
    if (mode != PlayTimeLineMode::DUNGEON_MODE) UpdateFrame();
    // The first frame may already have ended the run, and lowering the music now would leave it
    // low.
    if (!IsInRun(run)) return;
    if (fromLoopStart) Show(false);
    DuckMusic(true);
}

void OrvoCmtTimeLineCtrl::InitCommands() {
    Guard("[OrvoCmtTimeLineCtrl.Initialize]{0} error",
          [this] { ForEachCommand([this](OrvoCmtBase& command) { command.Init(*this); }); });
}

void OrvoCmtTimeLineCtrl::UpdateFrame() {
    if (!IsInitialized() || m_bIsPause || !m_bIsPlaying) return;
    Guard(kFrameFailure, [this] { RunFrame(); });
}

void OrvoCmtTimeLineCtrl::RunFrame() {
    const unsigned run = m_Run;
    const int frame = m_iCurrentFrame;
    ForEachCommand([&](OrvoCmtBase& command) {
        // All stops come before the first start, so what an ending command restores cannot undo
        // the change of one that begins on the same frame. A command that never started is called
        // too, and gets OnMissed.
        if (IsInRun(run) && FrameOf(command.End) == frame) Guard(kFrameFailure, [&] { command.Stop(false); });
    });
    ForEachCommand([&](OrvoCmtBase& command) {
        // A range, not an exact match: a run that enters at LoopStart also starts commands that
        // began earlier, and a new round restarts those that have ended. For frames 10 to 20,
        // frame 20 is outside.
        const bool isDue = FrameOf(command.Start) <= frame && frame < FrameOf(command.End);
        // A command whose CanPlay is false is tried again on each frame of its range. An exception
        // leaves before AdvanceFrame, so the next update repeats this frame; the failed command
        // already counts as playing and is not started again.
        if (IsInRun(run) && isDue && !command.IsPlaying()) command.Play();
    });
    if (!IsInRun(run)) return;

    if (frame < Length) return AdvanceFrame();
    m_iCurrentFrame = Length;
    Stop();
}

void OrvoCmtTimeLineCtrl::AdvanceFrame() {
    // With LoopStart 10, LoopEnd 20 and Length 30, frame 20 is played and 10 follows; after
    // StopLoop, 21 follows instead.
    const bool jumpsBack = IsLoop && IsLoopActive && m_iCurrentFrame >= LoopEnd;
    if (jumpsBack) {
        m_iCurrentFrame = std::min(LoopStart, Length);
        // Comes last, with the new frame already set, so that nothing here overwrites what the
        // callback does to the player.
        RoundCallFunc();
    } else if (m_iCurrentFrame < Length) {
        ++m_iCurrentFrame;
    }
}

void OrvoCmtTimeLineCtrl::Stop(bool force) {
    m_BattlePause.Disconnect();
    m_BattleStop.Disconnect();
    // Cleared before the calls below, so that a Stop from within one of them ends here unless a
    // new run has begun.
    if (!std::exchange(m_bIsPlaying, false)) return;

    const unsigned run = m_Run;
    // Taken out first, so that it is called once and a new run can set its own.
    const engine::Action<> onComplete = std::exchange(CompleteCallFunc, nullptr);
    IsLoopActive = false;
    StopCommands(force);
    Guard("[TimelineCtrl] Stop at Release Error:{0}", [this] { Release(); });
    // Follows Release, so the callback finds the player already given back.
    Guard("[TimelineCtrl] Stop at CompleteCallFunc Error:{0}", onComplete);
    // If a new run has begun meanwhile, the volume is left to that run.
    if (m_Run == run) DuckMusic(false);
}

void OrvoCmtTimeLineCtrl::StopCommands(bool force) {
    ForEachCommand([&](OrvoCmtBase& command) {
        if (command.IsPlaying()) Guard("[TimelineCtrl] Stop Error:{0}", [&] { command.Stop(force); });
    });
}

void OrvoCmtTimeLineCtrl::DuckMusic(bool ducked) const {
    if (!CtrlBgmVolume) return;
    if (const auto audio = AudioManager::GetInst()) audio->FadeBGMTo(ducked ? kDuckedVolume : 1, true);
}

void OrvoCmtTimeLineCtrl::Show(bool visible) {
    ForEachCommand([visible](OrvoCmtBase& command) {
        if (command.IsPlaying()) command.Show(visible);
    });
}

void OrvoCmtTimeLineCtrl::OnPause(bool paused) {
    ForEachCommand([&](OrvoCmtBase& command) {
        // Telling the playing commands is enough, since UpdateFrame starts no others during a
        // pause.
        if (command.IsPlaying()) Guard(kFrameFailure, [&] { command.OnPause(paused); });
    });
    m_bIsPause = paused;
}

void OrvoCmtTimeLineCtrl::PreloadSync() {
    ForEachCommand([](OrvoCmtBase& command) { command.PreloadSync(); });
}

std::vector<std::string> OrvoCmtTimeLineCtrl::GetTimelineSubPrefabList() const {
    std::vector<std::string> names;
    ForEachCommand([&](const OrvoCmtBase& command) {
        // A name appears twice when two commands use the same template.
        if (const auto name = command.GetPrefabName()) names.push_back(*name);
    });
    return names;
}

void OrvoCmtTimeLineCtrl::RefreshTimeLines() {
    TimeLines = gameObject().GetComponentsInChildren<OrvoCmtBase>();
}

void OrvoCmtTimeLineCtrl::PlayMenu() {
    // Comes first, because OnEnabled registers the updates that carry the run past its first
    // frame.
    gameObject().SetActive(true);
    Initialize(OwnerActor, TargetActor, PlayTimeLineMode::DEFAULT_MODE, false, CameraAnimMode::PLAY);
}
