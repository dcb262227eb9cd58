/*
 * Describes a component class to the script binder and hands one instance to Lua, which gives the
 * script tests methods, overloads, fields, constants and delegates to work on. BindGadget fills a
 * module with the descriptions; the fixture's constructor then installs them, starts the delegate
 * factory and sets the global, in that order. Some functions are bound both plainly and wrapped in
 * Direct, so that the two routes can be held to the same results.
 */
#include "platform/script/gadget_fixture.h"

#include "platform/script/binder.h"
#include "platform/script/delegate_factory.h"

namespace engine {
namespace {

using script::Direct;

// One member with two forms, on both routes.
Vector3 NudgeBy(Gadget& self, Vector3 by, float scale) {
    // Stores the new offset and returns it too: (1, 1, 1) nudged by (1, 2, 3) at scale 2 becomes
    // (3, 5, 7).
    return self.offset = self.offset + by * scale;
}

// Adds the step several times over in x and y and leaves z alone: x = 1, y = 2, steps = 3 adds (3,
// 6, 0). Its first argument is a number and not a vector, which tells it from NudgeBy under their
// shared name.
Vector3 NudgeTo(Gadget& self, float x, float y, int steps) {
    return self.offset = self.offset + Vector3(x, y, 0) * static_cast<float>(steps);
}

void BindGadget(script::Module& module) {
    // A nested class and a constructor come before the class that holds them.
    module.Class<Cog>("Gadget.Cog").Constructor<>().Field("teeth", &Cog::teeth);
    // All three take one int and return nothing; separate names let scripts and error checks keep
    // the types apart.
    module.Library("Gadget").Delegate<Action<int>>("OnTick").Delegate<Gadget::Rung>("Rung").Delegate<Gadget::Chimed>(
        "Chimed");
    module.Enum<Mode>("Mode");
    // Defaults belongs to the method just before it, so moving a line changes which one gets the
    // default: 10 stands in for b of Add, 1.0F for scale of NudgeBy. A gadget fits both the
    // Component and the Gadget form of Kind, and the last form returns how many arguments follow
    // the bool. speed, gauge and throttle reach the same float.
    module.Class<Gadget, Component>("Gadget")
        .Method("Add", &Gadget::Add)
        .Defaults(10)
        .Method("Split", [](Gadget&, int number) { return std::pair(number / 10, number % 10); })
        .Method("Fail", [](Gadget&) { throw Error("jammed"); })
        .Method("Turn", Direct([](Gadget& self, int steps, bool backwards) {
                    return self.speed += backwards ? -steps : steps;
                }))
        .Method("Jam", Direct([](Gadget&) { throw Error("jammed"); }))
        .Method("Stall", Direct([](Gadget& self) { throw Error("stalled at {0}", self.speed); }))
        .Method("Tick", Direct([](Gadget& self, int number) { self.onTick(number); }))
        .Method("Nudge", Direct(NudgeBy))
        .Defaults(1.0F)
        .Method("Nudge", Direct(NudgeTo))
        .Method("NudgeSlowly", NudgeBy)
        .Defaults(1.0F)
        .Method("NudgeSlowly", NudgeTo)
        .Function("Kind", [](int) { return "int"; })
        .Function("Kind", [](float) { return "float"; })
        .Function("Kind", [](const std::string&) { return "string"; })
        .Function("Kind", [](Vector2) { return "Vector2"; })
        .Function("Kind", [](Vector3) { return "Vector3"; })
        .Function("Kind", [](Ref<Component>) { return "Component"; })
        .Function("Kind", [](Gadget&) { return "Gadget"; })
        .Function("Kind", [](const std::vector<int>&) { return "list"; })
        .Function("Kind", [](bool, const Variadic& rest) { return rest.size(); })
        .StaticField("Made", &Gadget::Made)
        .Constant("Limit", 2.5)
        .Field("speed", &Gadget::speed)
        .ReadOnly("gauge", &Gadget::speed)
        .WriteOnly("throttle", [](Gadget& self, float speed) { self.speed = speed; })
        .Field("mode", &Gadget::mode)
        .Field("signedId", &Gadget::signedId)
        .Field("unsignedId", &Gadget::unsignedId)
        .Field("bytes", &Gadget::bytes)
        .Field("document", &Gadget::document)
        .Field("kept", &Gadget::kept)
        .Field("cog", &Gadget::cog)
        .Field("offset", &Gadget::offset)
        .Field("tint", &Gadget::tint)
        .Field("names", &Gadget::names)
        .Field("spares", &Gadget::spares)
        .Field("onTick", &Gadget::onTick)
        .Field("onTouch", &Gadget::onTouch)
        .Field("onPoke", &Gadget::onPoke)
        .Field("convert", &Gadget::convert)
        .Field("validate", &Gadget::validate)
        .Field("onMesh", &Gadget::onMesh)
        .Field("onRing", &Gadget::onRing)
        .ReadOnly("clicked", &Gadget::clicked);
}

}  // namespace

// The base class and the gadget member are built before this body runs, so the state and the
// object both exist here.
GadgetTest::GadgetTest() {
    BindGadget(Lua().GetBindings());
    Lua().GetBindings().Install();
    // As the host does once the bindings are in place.
    Lua().GetDelegateFactory().Init();
    // Comes last, so that the gadget enters Lua with its class already bound.
    SetGlobal("gadget", gadget);
}

}  // namespace engine
