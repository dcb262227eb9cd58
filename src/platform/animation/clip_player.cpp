/*
 * Keeps a list of the enabled players and advances each of them in the engine's animation phase.
 * Enabling adds a player and disabling removes it.
 */
#include "platform/animation/clip_player.h"

#include "platform/base/single.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

struct EnabledPlayers {
    void Advance() const {
        // The loop runs over a copy, as a player's step may enable or disable players and so
        // change the list.
        for (const Ref<ClipPlayer>& player : std::vector(players)) {
            if (!player || !player->IsActiveAndEnabled()) continue;
            RunGuarded("animation", [&] { player->Advance(Time::GetDeltaTime()); });
        }
    }

    std::vector<Ref<ClipPlayer>> players;
    ScopedConnection step = Engine::On(Phase::Animation).Connect([this] { Advance(); });
};

}  // namespace

void ClipPlayer::OnEnabled() {
    // Objects may have come or gone while the player was disabled, so targets are looked up again.
    m_Mixer.ForgetTargets();
    Single<EnabledPlayers>().players.emplace_back(this);
}

void ClipPlayer::OnDisabled() {
    std::erase(Single<EnabledPlayers>().players, this);
}

}  // namespace engine
