/*
 * Declares the callback and event types through which scripts can hand functions to native code.
 * Each entry ties a script name to a C++ signature and holds no state. General types go into the
 * Runtime library, those of particular platform classes into libraries named after the class, and
 * events become classes of their own. Other binding files add callbacks for their own types to
 * Runtime, next to the classes concerned.
 */
#include "binding/binding.h"
#include "platform/physics/colliders/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/textures/sprite.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect/rect_transform.h"

using namespace engine;

namespace {

// The callback types over basic values and engine objects. The game's and the tweens' stand with the classes they are
// about.

using Go = Ref<GameObject>;
using Text = const std::string&;
using Any = const LuaValue&;

void BindGenericCallbacks(script::Module& module) {
    // The names follow a pattern: Action returns nothing, Predicate returns bool, Comparison takes
    // two values and returns int, and Func puts the result type last. The arguments are spelled in
    // order, so Action_OrvoEngine_GameObject_bool_int takes a game object, a bool and an int, and
    // object stands for a LuaValue of whatever kind. Nothing checks a name against its signature
    // at compile time, so the two must be kept in step by hand.
    module.Library("Runtime")
        .Delegate<Action<>>("Action")
        .Delegate<Callback<bool(int)>>("Predicate_int")
        .Delegate<Action<int>>("Action_int")
        .Delegate<Callback<int(int, int)>>("Comparison_int")
        .Delegate<Callback<int(int)>>("Func_int_int")
        .Delegate<Action<Ref<Transform>>>("Action_OrvoEngine_Transform")
        .Delegate<Action<Ref<Object>, int>>("Action_OrvoEngine_Object_int")
        .Delegate<Action<bool>>("Action_bool")
        .Delegate<Callback<bool()>>("Func_bool")
        .Delegate<Action<std::shared_ptr<AsyncOperation>>>("Action_OrvoEngine_AsyncOperation")
        .Delegate<Action<double, bool>>("Action_double_bool")
        .Delegate<Action<Go>>("Action_OrvoEngine_GameObject")
        .Delegate<Action<Any>>("Action_object")
        .Delegate<Action<Text>>("Action_string")
        .Delegate<Action<Ref<Sprite>>>("Action_OrvoEngine_Sprite")
        .Delegate<Action<const std::vector<RaycastHit>&>>("Action_OrvoEngine_RaycastHits")
        .Delegate<Action<Vector2>>("Action_OrvoEngine_Vector2")
        .Delegate<Action<int, int>>("Action_int_int")
        .Delegate<Action<LuaTable, Go, int>>("Action_LuaTable_OrvoEngine_GameObject_int")
        .Delegate<Action<Go, bool, int>>("Action_OrvoEngine_GameObject_bool_int")
        .Delegate<Action<Any, Any>>("Action_object_object")
        .Delegate<Action<Vector3, Any, Any>>("Action_OrvoEngine_Vector3_object_object")
        .Delegate<Action<Vector3>>("Action_OrvoEngine_Vector3")
        .Delegate<Action<Any, Any, Go>>("Action_object_object_OrvoEngine_GameObject")
        .Delegate<Action<Any, int>>("Action_object_int")
        .Delegate<Action<float, float>>("Action_float_float")
        .Delegate<Action<Ref<Collider>>>("Action_OrvoEngine_Collider")
        .Delegate<Action<Ref<Collider>, bool>>("Action_OrvoEngine_Collider_bool")
        .Delegate<Callback<bool(Text)>>("Predicate_string")
        .Delegate<Callback<int(Text, Text)>>("Comparison_string")
        .Delegate<Action<Go, int>>("Action_OrvoEngine_GameObject_int");
}

void BindEngineCallbacks(script::Module& module) {
    // Action<> appears here as EventAction, in Runtime as Action and further down under two more
    // names. One C++ type can thus have several script names, and the type alone does not tell
    // which was meant.
    module.Library("OrvoEngine.Events")
        .Delegate<Action<>>("EventAction")
        .Delegate<Action<Ref<Scene>, LoadSceneMode>>(
            "EventAction_OrvoEngine_SceneManagement_Scene_OrvoEngine_SceneManagement_LoadSceneMode")
        .Delegate<Action<Ref<Scene>>>("EventAction_OrvoEngine_SceneManagement_Scene")
        .Delegate<Action<Ref<Scene>, Ref<Scene>>>(
            "EventAction_OrvoEngine_SceneManagement_Scene_OrvoEngine_SceneManagement_Scene")
        .Delegate<Action<bool>>("EventAction_bool")
        .Delegate<Action<float>>("EventAction_float");
    module.Library("OrvoEngine.Application")
        .Delegate<Action<Text, bool, Text>>("AdvertisingIdentifierCallback")
        .Delegate<Action<>>("LowMemoryCallback")
        .Delegate<Action<Text, Text, LogLevel>>("LogCallback");
    // The samples are taken by value, so the callback works on a vector of its own. The position
    // callback takes a single int.
    module.Library("OrvoEngine.AudioClip")
        .Delegate<Action<std::vector<float>>>("SampleReaderCallback")
        .Delegate<Action<int>>("SetPositionCallback");
    module.Library("OrvoEngine.Canvas").Delegate<Action<>>("BeforeRenderCallback");
    module.Library("OrvoEngine.Camera").Delegate<Action<Ref<Camera>>>("CameraCallback");
    module.Library("OrvoEngine.RectTransform").Delegate<Action<Ref<RectTransform>>>("DrivenPropertiesCallback");
    // Takes the text, a position and the typed character, and returns a character. Both characters
    // are single UTF-16 units, so one above U+FFFF, such as U+1F600, does not fit in one value and
    // takes two.
    module.Library("OrvoEngine.UI.InputField").Delegate<Callback<char16_t(Text, int, char16_t)>>("ValidateCallback");
}

/// The classes of `Signal` fields.
void BindEvents(script::Module& module) {
    // The template argument is what the event carries, and the part of the name after the
    // underscore repeats it. The first one carries nothing and so has no such ending.
    module.Event<>("OrvoEngine.Events.Event");
    module.Event<bool>("OrvoEngine.Events.Event_bool");
    module.Event<int>("OrvoEngine.Events.Event_int");
    module.Event<float>("OrvoEngine.Events.Event_float");
    module.Event<Text>("OrvoEngine.Events.Event_string");
    module.Event<Vector2>("OrvoEngine.Events.Event_OrvoEngine_Vector2");
}

// Three separate constants, so a new group of types needs both a function above and a constant
// here; without the constant its declarations never reach the module.
const RegisterBinding kGenericCallbacksBinding(BindGenericCallbacks);
const RegisterBinding kEngineCallbacksBinding(BindEngineCallbacks);
const RegisterBinding kEventsBinding(BindEvents);

}  // namespace
