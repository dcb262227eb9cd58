/*
 * Starts one animation when the command plays and tidies up when it stops. The show animations are
 * stopped explicitly; others are left to run on, unless FadeToNone replaces them with NONE.
 */
#include "presentation/timeline/orvo_cmt_base.h"

namespace {

/// Plays an animation on the actor or the target.
class OrvoCmtAnimation : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtAnimation>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("m_Anim", &OrvoCmtAnimation::m_Anim)
            .Add("FadeToNone", &OrvoCmtAnimation::FadeToNone)
            .Add("PlayForTarget", &OrvoCmtAnimation::PlayForTarget);
    }

private:
    OrvoActorCtrl& AnimTarget() const { return Character(PlayForTarget); }

    void OnPlay() override {
        OrvoActorCtrl& character = AnimTarget();
        // A hurt animation that is still playing is ended before the new one starts.
        if (character.IsPlayingAnim(AnimType::HURT)) character.StopAnim(AnimType::HURT);
        character.PlayAnim(m_Anim);
    }

    void OnStop(bool) override {
        // A range test, so it relies on SHOW1 to SHOW3 staying in order in AnimType, with nothing
        // unrelated between them.
        const bool isShow = m_Anim >= AnimType::SHOW1 && m_Anim <= AnimType::SHOW3;
        if (isShow) AnimTarget().StopAnim(m_Anim);
        if (FadeToNone) AnimTarget().PlayAnim(AnimType::NONE);
    }

    AnimType m_Anim = AnimType::IDLE;
    bool FadeToNone = false;
    bool PlayForTarget = false;
};

const RegisterComponent<OrvoCmtAnimation> kType("OrvoCmtAnimation");

}  // namespace
