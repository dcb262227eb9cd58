/*
 * Exposes scene management, asynchronous operations, time and layers to scripts. Scene calls go
 * through lambdas that ask Scenes() for the manager at the moment of the call, while time and most
 * layer entries are static engine functions bound directly. LoadSceneAsync belongs together with
 * the operation classes bound in BindOperations, through which a script can follow a load. Each
 * binder is handed over by one constant at the end.
 */
#include "binding/binding.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"

using namespace engine;

namespace {

void BindScenes(script::Module& module) {
    module.Class<Scene, Object>("OrvoEngine.SceneManagement.Scene")
        .Method("GetRootGameObjects", &Scene::GetRootGameObjects);
    // The names are listed by hand, so a new LoadSceneMode value stays invisible to scripts until
    // it is added here.
    module.Enum("OrvoEngine.SceneManagement.LoadSceneMode",
                {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
    // Nothing is fetched from the manager while binding; every lambda calls Scenes() when the
    // script does. The three event getters spell out auto& as their return type: without it a
    // lambda returns by value, and listeners would be added to a copy instead of the manager's own
    // event. LoadScene and LoadSceneAsync fall back to Single when no mode is given.
    module.Library("OrvoEngine.SceneManagement.SceneManager")
        .Function("GetActiveScene", [] { return &Scenes().GetActiveScene(); })
        .Function("SetActiveScene", [](Scene& scene) { Scenes().SetActiveScene(scene); })
        .Function("GetSceneByName", [](std::string_view name) { return Scenes().GetSceneByName(name); })
        .Function("CreateScene", [](std::string name) { return Scenes().CreateScene(std::move(name)); })
        .Function("LoadScene", [](std::string name, LoadSceneMode mode) { return Scenes().LoadScene(name, mode); })
        .Defaults(LoadSceneMode::Single)
        .Function("LoadSceneAsync",
                  [](std::string name, LoadSceneMode mode) { return Scenes().LoadSceneAsync(name, mode); })
        .Defaults(LoadSceneMode::Single)
        .Function("UnloadScene", [](std::string_view name) { return Scenes().UnloadScene(name); })
        .StaticProperty("sceneCount", [] { return Scenes().GetScenes().size(); })
        .StaticProperty(
            "sceneLoaded", []() -> auto& { return Scenes().SceneLoaded; })
        .StaticProperty(
            "sceneUnloaded", []() -> auto& { return Scenes().SceneUnloaded; })
        .StaticProperty(
            "activeSceneChanged", []() -> auto& { return Scenes().ActiveSceneChanged; });
    // These describe the argument lists of the events above: a loaded scene comes with its mode,
    // and the second form carries a scene alone.
    module.Event<Ref<Scene>, LoadSceneMode>("OrvoEngine.SceneManagement.SceneLoadedEvent");
    module.Event<Ref<Scene>>("OrvoEngine.SceneManagement.SceneEvent");
}

// AsyncOperation is bound ahead of SceneLoad, which derives from it and so also offers isDone,
// progress and completed. The completed event is read-only: a script can use the event object but
// not put another in its place.
void BindOperations(script::Module& module) {
    module.Class<AsyncOperation>("OrvoEngine.AsyncOperation")
        .Property("isDone", &AsyncOperation::IsDone)
        .Property("progress", &AsyncOperation::GetProgress)
        .ReadOnly("completed", &AsyncOperation::Completed);
    module.Class<SceneLoad, AsyncOperation>("OrvoEngine.SceneManagement.SceneLoad")
        .Field("allowSceneActivation", &SceneLoad::allowSceneActivation)
        .ReadOnly("scene", &SceneLoad::scene);
}

// Setters are given for fixedDeltaTime and timeScale alone; the remaining values are read from the
// engine and cannot be assigned.
void BindTime(script::Module& module) {
    module.Library("OrvoEngine.Time")
        .StaticProperty("time", Time::GetTime)
        .StaticProperty("unscaledTime", Time::GetUnscaledTime)
        .StaticProperty("deltaTime", Time::GetDeltaTime)
        .StaticProperty("unscaledDeltaTime", Time::GetUnscaledDeltaTime)
        .StaticProperty("fixedTime", Time::GetFixedTime)
        .StaticProperty("fixedDeltaTime", Time::GetFixedDeltaTime, Time::SetFixedDeltaTime)
        .StaticProperty("realtimeSinceStartup", Time::GetRealtimeSinceStartup)
        .StaticProperty("frameCount", Time::GetFrameCount)
        .StaticProperty("timeScale", Time::GetTimeScale, Time::SetTimeScale);
}

// Looks up the names one at a time and joins the results with a bitwise or. If two names give 8
// and 32, the mask goes from 0 to 8 to 40. Repeating a name changes nothing, and a call without
// names returns 0.
LayerMask MaskOfNames(const Variadic& names) {
    int mask = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        // Script arguments are counted from 1 and the loop from 0, hence the added one: names[0]
        // is read as argument 1. Reading inside the callback ties a failed conversion to that
        // position.
        const std::string& name = script::ReadArgument(static_cast<int>(i) + 1, [&] { return names[i].AsString(); });
        mask |= LayerMask::GetMask({name});
    }
    return mask;
}

void BindLayers(script::Module& module) {
    module.Library("OrvoEngine.LayerMask")
        .Function("NameToLayer", Layers::NameToLayer)
        .Function("LayerToName", Layers::LayerToName)
        .Function("GetMask", MaskOfNames);
}

// One constant per binder, so each of the four areas can be changed or removed without touching
// the others.
const RegisterBinding kScenesBinding(BindScenes);
const RegisterBinding kOperationsBinding(BindOperations);
const RegisterBinding kTimeBinding(BindTime);
const RegisterBinding kLayersBinding(BindLayers);

}  // namespace
