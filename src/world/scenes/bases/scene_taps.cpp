/*
 * Takes a tap from the debounce and the UI check to the sorted hits under it. The functions keep
 * no state here: the debounce lives in DelayLuaFun and the camera cache with the caller.
 */
#include "world/scenes/bases/scene_taps.h"

#include "core/ui/bridge/delay_lua_fun.h"
#include "platform/render/screen.h"
#include "services/utilities/ray_hit_comparer.h"
#include "world/cameras/camera_module.h"

using namespace engine;

bool SceneTaps::PassDebounce() {
    if (DelayLuaFun::IsInCountDown()) return false;
    DelayLuaFun::SetNow();
    return true;
}

bool SceneTaps::ReachesScene(const GestureRecognizerBase& tap, Vector2 penetrateArea) {
    if (!tap.isOnUI) return true;
    const Vector2 point = tap.touchLocation();
    // With an area of 0.3 by 0.5 on a screen of 1920 by 1080, x must be below 576 and y below 540.
    return !tap.isOnUI_Obj && point.x < penetrateArea.x * static_cast<float>(Screen::GetWidth()) &&
           point.y < penetrateArea.y * static_cast<float>(Screen::GetHeight());
}

std::vector<RaycastHit> SceneTaps::HitsAt(const Camera& camera, Vector2 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, kReach, LayerMask::Everything());
    // The stable sort keeps hits that compare equal in the order the raycast gave them.
    std::ranges::stable_sort(hits, RayHitComparer::Comparer);
    return hits;
}

Ref<Camera> SceneTaps::FindCamera(Ref<Camera>& cache) {
    if (!cache) cache = CameraModule::SceneCamera();
    return cache;
}
