#pragma once

#include <memory>
#include <string>

#include "launch/faults/installation.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

class OwnNetwork;

/// A redirect to `url`.
LoopbackHttpServer::Reply RedirectTo(const std::string& url);

/// A player's release and the latest one, both packed, for the tests that attack the update from one to the other.
class AttackedUpdate : public EngineTest {
protected:
    AttackedUpdate();

    /// An installation of the player's release whose mirror stands on the far side of the test's own network.
    std::unique_ptr<Installation> WithFarMirror(const OwnNetwork& network) const;

    /// What the latest release's mirror serves at `path`.
    std::string Served(const std::string& path) const;

    GameRelease guarded{"1.2.0"};
    GameRelease latest{"1.2.3"};
};
