#pragma once

#include <optional>

#include "world/characters/actors/orvo_actor_ctrl.h"

class OrvoCmtTimeLineCtrl;

/// One of the two characters of a run.
enum class CmtTarget { SELF, TARGET };

inline EnumNames NamesOf(CmtTarget) {
    return {{"SELF", CmtTarget::SELF}, {"TARGET", CmtTarget::TARGET}};
}

/// The base of the timeline commands. It keeps a command's state and clock; a subclass says in the hooks what it does.
class OrvoCmtBase : public Component {
public:
    static void Describe(Fields<OrvoCmtBase>& fields);

    /// Resets the command for a new run.
    void Init(OrvoCmtTimeLineCtrl& player);
    void Play();
    void Stop(bool force);
    void OnPause(bool paused);

    virtual void PreloadSync() {}
    /// The template of the command's effect, if it has one.
    virtual std::optional<std::string> GetPrefabName() const { return std::nullopt; }
    virtual void Show(bool /*visible*/) {}

    bool IsPlaying() const { return m_bIsStart; }
    bool IsPause() const { return m_bIsPause; }

    // Seconds from the timeline's start.
    float Start = 0;
    float End = 1;

protected:
    virtual void OnInit() {}
    /// While false, the command does not start.
    virtual bool CanPlay() const { return true; }
    /// `OnStop` follows even if this fails, so save what it restores first.
    virtual void OnPlay() {}
    /// Each frame while the command plays and is not paused, before its clock advances.
    virtual void OnStep(float /*deltaTime*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnStop(bool /*force*/) {}
    /// The end frame has come to a command that is not playing, and so has nothing to undo.
    virtual void OnMissed() {}

    void OnFrame() override;

    float GetDuration() const { return End - Start; }
    /// These throw when the run has no such character.
    OrvoActorCtrl& Actor() const;
    OrvoActorCtrl& Target() const;
    OrvoActorCtrl& Character(bool isTarget) const { return isTarget ? Target() : Actor(); }
    OrvoActorCtrl& Character(CmtTarget which) const { return Character(which == CmtTarget::TARGET); }

    bool IsOnPlayerSide() const;
    bool IsCameraSkipped() const;
    /// The middle of the formation that the character belongs to.
    static Vector3 CenterOf(const OrvoActorCtrl& character);

    Ref<OrvoCmtTimeLineCtrl> m_kTimeLineCtrl;
    float m_fCurTime = 0;  // the seconds it has played in this run

private:
    Ref<OrvoActorCtrl> m_kActor;
    Ref<OrvoActorCtrl> m_kTarget;
    bool m_bIsStart = false;
    bool m_bIsPause = false;
};
