#pragma once

#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "support/ui/with_finger.h"
#include "world/scenes/town/game_town_scene_control.h"

/// The sample client, with what its tests do to the town.
class TownClientTest : public WithFinger<ClientTest> {
protected:
    static GameTownSceneControl& Town() { return *GameTownSceneControl::GetInst(); }
    static Vector3 PositionOf(const std::string& name);
    static Vector3 OwnPosition() { return Town().GetOwnPlayerPos().second; }

    /// Taps where that place of the world is on the screen, after the debounce of any earlier tap.
    void TapAt(Vector3 position);
};

/// The sample's town, shown and empty. Scripts have it as `town`, and the user id 7 is the own player's.
class TownTest : public TownClientTest {
protected:
    TownTest();

    /// Creates the own player and its pet, and has the camera look at them.
    void Arrive(Vector3 position);
    void WalkTo(Vector3 position);
    /// What the town has told the scripts since the last call, as in "hit 1 -3, end".
    std::string TakeReports();
    static std::vector<std::string> DollNames();
};
