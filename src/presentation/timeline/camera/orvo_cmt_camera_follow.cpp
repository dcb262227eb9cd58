/*
 * Points the battle's camera at the actor on play, and at a fixed node on stop.
 */
#include "presentation/battle/orvo_battle_engine.h"
#include "presentation/timeline/orvo_cmt_base.h"

namespace {

constexpr int kRangeAttackNode = 3;

/// Lets the battle's follow camera follow the actor.
class OrvoCmtCameraFollow : public OrvoCmtBase {
    void OnPlay() override { OrvoBattleEngine::CameraLookAtActor(Actor(), false); }

    void OnPauseChanged(bool paused) override {
        // The camera may have been pointed elsewhere during the pause, so it is sent to the actor
        // again.
        if (!paused) OnPlay();
    }

    void OnStop(bool) override { OrvoBattleEngine::CameraLookAtPos(kRangeAttackNode); }
};

const RegisterComponent<OrvoCmtCameraFollow> kType("OrvoCmtCameraFollow");

}  // namespace
