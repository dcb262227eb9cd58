#include "presentation/timeline/orvo_cmt_base.h"

namespace {

/// Freezes the actor in its idle, for as long as the timeline is shown.
class OrvoCmtPauseAnimation : public OrvoCmtBase {
    void OnPlay() override {
        Actor().PlayAnim(AnimType::IDLE);
        Actor().PauseAnime(true);
    }

    void Show(bool visible) override { Actor().PauseAnime(visible); }
    void OnStop(bool) override { Actor().PauseAnime(false); }
};

const RegisterComponent<OrvoCmtPauseAnimation> kType("OrvoCmtPauseAnimation");

}  // namespace
