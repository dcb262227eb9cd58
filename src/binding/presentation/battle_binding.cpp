/*
 * Opens the battle engine, the formation and the timeline controller to scripts. The engine and
 * the formation are bound as functions of the class, called without an object, while a timeline is
 * an object with its own methods, fields and getters. CameraAnimMode links the two sides: it is a
 * default of the engine's PlayTimeLine and a parameter of the timeline's Initialize. The three
 * constants at the end queue the binding functions for LuaBinder::Bind.
 */
#include "binding/binding.h"
#include "presentation/battle/orvo_battle_engine.h"
#include "presentation/battle/orvo_battle_formation.h"
#include "presentation/battle/orvo_battle_version.h"
#include "presentation/timeline/orvo_cmt_base.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"

namespace {

void BindEngine(script::Module& module) {
    using Battle = OrvoBattleEngine;
    // A Defaults line belongs to the entry directly before it and fills that function's last
    // parameters in order. PlayTimeLine has two, so a script that leaves out both gets false and
    // CameraAnimMode::PLAY, and one that leaves out only the last gets PLAY. CreateEffect has
    // five. Placing a new entry between a function and its Defaults would hand the values to the
    // wrong function.
    module.Class<Battle>("OrvoBattleEngine")
        .Constructor<>()
        .Function("GetActorRoot", Battle::GetActorRoot)
        .Function("GetPSRoot", Battle::GetPSRoot)
        .Function("GetSkillRoot", Battle::GetSkillRoot)
        .Function("GetBattleCameraRoot", Battle::GetBattleCameraRoot)
        .Function("ActiveTouchCamera", Battle::ActiveTouchCamera)
        .Function("ActiveBattleCamera", Battle::ActiveBattleCamera)
        .Function("CameraLookAtPos", Battle::CameraLookAtPos)
        .Defaults(false)
        .Function("CameraLookAtActor", Battle::CameraLookAtActor)
        .Function("CreateEffect", Battle::CreateEffect)
        .Defaults(Ref<GameObject>(), false, Battle::kEffectReleaseTime, false, Ref<GameObject>())
        .Function("PlayEffectOnPosition", Battle::PlayEffectOnPosition)
        .Defaults(Battle::kEffectReleaseTime)
        .Function("PlayTimeLine", Battle::PlayTimeLine)
        .Defaults(false, CameraAnimMode::PLAY)
        .Function("Pause", Battle::Pause)
        .Function("StopAllTimeLine", Battle::StopAllTimeLine)
        .Function("Clear", Battle::Clear)
        .Function("Release", Battle::Release)
        .Delegate<Battle::PauseEvent>("PauseEvent")
        .Delegate<Battle::StopEvent>("StopEvent");

    module.Class<OrvoBattleVersion>("OrvoBattleVersion")
        .Constructor<>()
        .Function("GetPathFileList", OrvoBattleVersion::GetPathFileList);
}

void BindFormation(script::Module& module) {
    using Formation = OrvoBattleFormation;
    // These are static members, so there is one formation state for the whole program, whatever
    // objects a script constructs. PlayerForce and DefaultDis can be read by scripts but not
    // assigned.
    module.Class<Formation>("OrvoBattleFormation")
        .Constructor<>()
        .Function("SetFormationSize", Formation::SetFormationSize)
        .Function("SetPlayerForce", Formation::SetPlayerForce)
        .Function("SetSceneCenter", Formation::SetSceneCenter)
        .Function("SetFormationPos", Formation::SetFormationPos)
        .Function("GetFormationCenterPos", Formation::GetFormationCenterPos)
        .Function("GetColumnFrontPos", Formation::GetColumnFrontPos)
        .Function("GetRowCenter", Formation::GetRowCenter)
        .Function("GetSameRowIds", Formation::GetSameRowIds)
        .Function("GetSameColIds", Formation::GetSameColIds)
        .StaticReadOnly("PlayerForce", &Formation::PlayerForce)
        .StaticReadOnly("DefaultDis", &Formation::DefaultDis);
}

void BindTimeline(script::Module& module) {
    using Timeline = OrvoCmtTimeLineCtrl;
    // BindEngine is queued first, so its default of CameraAnimMode::PLAY has already been given to
    // the module by the time this enum is declared.
    module.Enum<PlayTimeLineMode>("PlayTimeLineMode");
    module.Enum<CameraAnimMode>("CameraAnimMode");
    // Pick names the one Initialize overload that scripts get, with five parameters; a change to
    // its C++ signature has to be repeated here or the line no longer compiles. The false default
    // belongs to Stop, not to Show. CameraMode, PlayMode and PersistTime are bound through getters
    // alone, so no setter is offered for them. FRAME_RATE is static and shared by all timelines,
    // unlike the fields after it.
    module.Class<Timeline, GameBase::PoolCtrl>("OrvoCmtTimeLineCtrl")
        .Method("Initialize",
                Pick<Ref<GameObject>, Ref<GameObject>, PlayTimeLineMode, bool, CameraAnimMode>(&Timeline::Initialize))
        .Method("GetCurrentFrame", &Timeline::GetCurrentFrame)
        .Method("UpdateFrame", &Timeline::UpdateFrame)
        .Method("StopLoop", &Timeline::StopLoop)
        .Method("IsStopLoop", &Timeline::IsStopLoop)
        .Method("IsPlaying", &Timeline::IsPlaying)
        .Method("Stop", &Timeline::Stop)
        .Defaults(false)
        .Method("Show", &Timeline::Show)
        .StaticField("FRAME_RATE", &Timeline::FRAME_RATE)
        .Field("Length", &Timeline::Length)
        .Field("IsCanPause", &Timeline::IsCanPause)
        .Field("IsLoop", &Timeline::IsLoop)
        .Field("LoopStart", &Timeline::LoopStart)
        .Field("LoopEnd", &Timeline::LoopEnd)
        .Field("CtrlBgmVolume", &Timeline::CtrlBgmVolume)
        .Field("OwnerActor", &Timeline::OwnerActor)
        .Field("TargetActor", &Timeline::TargetActor)
        .Field("TimeLines", &Timeline::TimeLines)
        .Field("TimeStartedPlaying", &Timeline::TimeStartedPlaying)
        .Field("CompleteCallFunc", &Timeline::CompleteCallFunc)
        .Field("RoundCallFunc", &Timeline::RoundCallFunc)
        .Property("CameraMode", &Timeline::GetCameraMode)
        .Property("PlayMode", &Timeline::GetPlayMode)
        .Property("PersistTime", &Timeline::GetPersistTime);
}

const RegisterBinding kEngineBinding(BindEngine);
const RegisterBinding kFormationBinding(BindFormation);
const RegisterBinding kTimelineBinding(BindTimeline);

}  // namespace
