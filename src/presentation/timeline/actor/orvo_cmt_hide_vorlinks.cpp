/*
 * Hides a chosen group of characters while the command plays and shows them again when it stops.
 * Playing, pausing and stopping all go through SetVisible, which picks the group from HideType, so
 * what was hidden is also what comes back. Whole forces are switched by the battle script, single
 * characters directly on their controller.
 */
#include "core/util.h"
#include "presentation/timeline/orvo_cmt_base.h"

namespace {

enum class HideVorlinkType {
    SELF_OTHER,
    TARGET_FORCE,
    BOTH,
    TARGET_OTHER,
    SELF,
    TARGET,
    ENEMY_FORCE,
    SELF_ROLE,
    TARGET_ROLE
};

EnumNames NamesOf(HideVorlinkType) {
    using enum HideVorlinkType;
    return {{"SELF_OTHER", SELF_OTHER},
            {"TARGET_FORCE", TARGET_FORCE},
            {"BOTH", BOTH},
            {"TARGET_OTHER", TARGET_OTHER},
            {"SELF", SELF},
            {"TARGET", TARGET},
            {"ENEMY_FORCE", ENEMY_FORCE},
            {"SELF_ROLE", SELF_ROLE},
            {"TARGET_ROLE", TARGET_ROLE}};
}

// Only the scripts know who is in a force.
void ShowCreatures(int force, bool visible) {
    OrvoFramework::Util::CallMethod("Battle", "ShowVorlink", force, visible);
}

void ShowRole(int force, bool visible) {
    OrvoFramework::Util::CallMethod("Battle", "ShowRole", force, visible);
}

// Hides the whole force and then brings the character itself back, so the order matters. Showing
// needs no second step, because the force includes the character.
void ShowTeamMates(OrvoActorCtrl& character, bool visible) {
    ShowCreatures(character.ForceID, visible);
    if (!visible) character.Show(true);
}

/// Clears the view of creatures or their trainers. They come back during a pause.
class OrvoCmtHideVorlinks : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtHideVorlinks>& fields) {
        fields.Include<OrvoCmtBase>().Add("HideType", &OrvoCmtHideVorlinks::HideType);
    }

private:
    // The actor's team mates only make room for a camera clip.
    bool CanPlay() const override { return HideType != HideVorlinkType::SELF_OTHER || !IsCameraSkipped(); }

    void OnPlay() override { SetVisible(false); }
    // `paused` serves as the visibility: a pause shows the group, and resuming hides it again.
    void OnPauseChanged(bool paused) override { SetVisible(paused); }
    // Shows the group whatever its state was before the command, as no earlier visibility is
    // stored.
    void OnStop(bool) override { SetVisible(true); }

    void SetVisible(bool visible) const {
        using enum HideVorlinkType;
        switch (HideType) {
            case SELF_OTHER: return ShowTeamMates(Actor(), visible);
            case TARGET_FORCE: return ShowCreatures(Target().ForceID, visible);
            case BOTH: return ShowAllButActor(visible);
            case TARGET_OTHER: return ShowTeamMates(Target(), visible);
            case SELF: return Actor().Show(visible);
            case TARGET: return Target().Show(visible);
            // The enemy of force 1 is force 2; for an actor of any other force it is force 1.
            case ENEMY_FORCE: return ShowCreatures(Actor().ForceID == 1 ? 2 : 1, visible);
            case SELF_ROLE:  // existing timelines count on the target's force here too
            case TARGET_ROLE: return ShowRole(Target().ForceID, visible);
        }
    }

    // Both forces go first and the actor returns last; the other way round, hiding its force would
    // hide the actor again.
    void ShowAllButActor(bool visible) const {
        ShowCreatures(Actor().ForceID, visible);
        ShowCreatures(Target().ForceID, visible);
        if (!visible) Actor().Show(true);
    }

    HideVorlinkType HideType = HideVorlinkType::SELF_OTHER;
};

const RegisterComponent<OrvoCmtHideVorlinks> kType("OrvoCmtHideVorlinks");

}  // namespace
