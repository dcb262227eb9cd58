/*
 * Turns taps registered under a name into rays from one shared camera and hands the object hit to
 * the script function given with that name. The names and the camera live in one singleton, while
 * the gesture dispatcher gets each recogniser on registration.
 */
#include "core/input/gestures_for_lua.h"

#include <map>

#include "platform/input/gestures/gesture_dispatcher.h"
#include "platform/input/gestures/recognizers.h"
#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"

using namespace engine;

namespace {

struct NamedTaps {
    std::map<std::string, std::shared_ptr<TapRecognizer>> mTouches;
    Ref<Camera> mCam;
};

void OnTap(const TapRecognizer& tap, const LuaFunction& fun) {
    const Ref<Camera> camera = Single<NamedTaps>().mCam;
    if (tap.isOnUI || !camera) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(tap.touchLocation()));
    if (hit) fun.TryCall(hit->collider->gameObject());
}

}  // namespace

void GesturesForLua::AddClick(const std::string& name, LuaFunction fun) {
    const auto tap = std::make_shared<TapRecognizer>();
    // The handler captures the recogniser by reference, because a shared pointer inside its own
    // signal would keep it alive for ever.
    tap->Recognized.Connect([&self = *tap, fun] { OnTap(self, fun); });
    // A taken name throws before the dispatcher gets the new recogniser, so the earlier tap stays
    // in force.
    const bool isNew = Single<NamedTaps>().mTouches.emplace(name, tap).second;
    if (!isNew) throw Error("there is a tap named \"{0}\" already", name);
    Single<GestureDispatcher>().Add(tap);
}

void GesturesForLua::RemoveClick(const std::string& name) {
    const auto entry = Single<NamedTaps>().mTouches.extract(name);
    if (entry) Single<GestureDispatcher>().Remove(entry.mapped());
}

void GesturesForLua::SetMainCamera(const Ref<GameObject>& cam) {
    Single<NamedTaps>().mCam = cam ? cam->GetComponent<Camera>() : nullptr;
}

void GesturesForLua::RemoveAll() {
    // The dispatcher lets go of a recogniser that nobody keeps.
    if (NamedTaps* taps = ExistingSingle<NamedTaps>()) taps->mTouches.clear();
}
