#pragma once

#include "core/pools/pool_ctrl.h"
#include "presentation/timeline/timeline_modes.h"
#include "presentation/timeline/timeline_module.h"

class OrvoCmtBase;

/// The player on the root of a timeline template. It counts frames, starts and stops the commands on the objects below
/// it, and goes back to its pool at the end.
class OrvoCmtTimeLineCtrl : public GameBase::PoolCtrl {
public:
    using Commands = std::vector<Ref<OrvoCmtBase>>;

    /// Turns the commands' seconds into frames.
    static float FRAME_RATE;
    static constexpr float DEFAULT_FRAME_RATE = 30;

    static void Describe(Fields<OrvoCmtTimeLineCtrl>& fields);

    using PoolCtrl::Initialize;
    /// Starts a run. One that starts from the loop is hidden until `Show`.
    void Initialize(Ref<GameObject> owner, Ref<GameObject> target, PlayTimeLineMode mode, bool fromLoopStart,
                    CameraAnimMode cameraMode);
    void UpdateFrame();
    /// Forced, it also cuts off the effects and sounds that would linger.
    void Stop(bool force = false);
    /// Lets the run go on past the loop's end.
    void StopLoop() { IsLoopActive = false; }
    void Show(bool visible);
    void OnPause(bool paused);

    bool IsStopLoop() const { return !IsLoopActive; }
    bool IsPlaying() const { return m_bIsPlaying; }
    int GetCurrentFrame() const { return m_iCurrentFrame; }
    float GetPersistTime() const { return static_cast<float>(Length) / DEFAULT_FRAME_RATE; }
    CameraAnimMode GetCameraMode() const { return CameraMode; }
    PlayTimeLineMode GetPlayMode() const { return PlayMode; }

    /// Lets the commands make their effect pools.
    void PreloadSync();
    /// The names of the effect templates that the commands use.
    std::vector<std::string> GetTimelineSubPrefabList() const;

    // Authoring aids.
    void RefreshTimeLines();
    void PlayMenu();

    int Length = 30;  // the last frame
    bool IsCanPause = true;
    bool IsLoop = false;
    int LoopStart = 0;  // both frames belong to the loop
    int LoopEnd = 0;
    bool CtrlBgmVolume = false;
    Ref<GameObject> OwnerActor;
    Ref<GameObject> TargetActor;
    Commands TimeLines;             // in the order they are processed
    double TimeStartedPlaying = 0;  // for scripts
    engine::Action<> CompleteCallFunc;
    engine::Action<> RoundCallFunc;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAppQuit() override { m_IsQuitting = true; }
    void OnDestroy() override;

    void InitCommands();
    void RunFrame();
    void AdvanceFrame();
    void StopCommands(bool force);
    void DuckMusic(bool ducked) const;
    /// False once a callback has ended that run, even if it started another.
    bool IsInRun(unsigned run) const { return m_bIsPlaying && m_Run == run; }

    template <class Visit>
    void ForEachCommand(Visit visit) const;
    /// Logs a failure of `step` under `heading`, in which {0} is the timeline's name.
    template <class Step>
    void Guard(const char* heading, Step step) const;

    bool IsLoopActive = true;
    int m_iCurrentFrame = 0;
    bool m_bIsPlaying = false;
    bool m_bIsPause = false;
    CameraAnimMode CameraMode = CameraAnimMode::PLAY;
    PlayTimeLineMode PlayMode = PlayTimeLineMode::DEFAULT_MODE;
    std::string m_strName;
    unsigned m_Run = 0;
    bool m_IsQuitting = false;

    TimelineModule::Tick updateAction;
    std::weak_ptr<TimelineModule> m_Module;
    ScopedConnection m_BattlePause;
    ScopedConnection m_BattleStop;
};
