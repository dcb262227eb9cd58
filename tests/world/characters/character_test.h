#pragma once

#include "core/pools/pool_module.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/graphics.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "world/characters/dolls/doll_control.h"

/// The sample client with its panels out of the way, and a lit yard 40 metres square that the main camera looks at
/// from the south. A wall 8 long and 2 thick crosses the yard at z = 6.
class CharacterTest : public ClientTest {
protected:
    CharacterTest();

    /// With an agent and a collider. Steps frames until its model is there.
    Ref<DollControl> AddDoll(const std::string& model, Vector3 position = {});
    Vector2 ScreenPointOf(Vector3 world) const { return camera->WorldToScreenPoint(world).XY(); }

    /// Null once the last reference to the template has been given back.
    static GameBase::PoolPtr PoolOf(const std::string& name);
    static int CountDifferences(const engine::Bitmap& a, const engine::Bitmap& b);

    Ref<engine::Camera> camera;
    std::vector<Ref<GameObject>> effects;  // in the order the characters asked for them

private:
    void AddYard();
    Ref<GameBase::PoolCtrl> SpawnEffect(const std::string& name);
};
