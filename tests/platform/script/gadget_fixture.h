#pragma once

#include "platform/scene/transform.h"
#include "platform/script/callback.h"
#include "support/script/script_test.h"

namespace engine {

enum class Mode { Off, Slow, Fast };

inline EnumNames NamesOf(Mode) {
    return {{"Off", Mode::Off}, {"Slow", Mode::Slow}, {"Fast", Mode::Fast}};
}

struct Cog {
    int teeth = 8;
};

/// A component with one member of every kind.
class Gadget : public Component {
public:
    /// Two callback types of their own, of one signature.
    struct Rung : Action<int> {
        using Callback::Callback;
    };
    struct Chimed : Action<int> {
        using Callback::Callback;
    };

    static inline int Made = 0;

    int Add(int a, int b) const { return a + b; }

    float speed = 1;
    Mode mode = Mode::Off;
    std::int64_t signedId = 0;
    std::uint64_t unsignedId = 0;
    Bytes bytes;
    Json document;
    LuaValue kept;
    Cog cog;
    Vector3 offset;
    Color tint;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Cog>> spares;
    Action<int> onTick;
    Action<Ref<GameObject>> onTouch;
    Action<GameObject&> onPoke;
    Callback<int(int)> convert;
    Callback<char16_t(const std::string&, int, char16_t)> validate;
    Action<Cog, Cog> onMesh;
    Rung onRing;
    Signal<int> clicked;
};

/// Scripts see one `Gadget` as the global `gadget`.
class GadgetTest : public ScriptTest {
protected:
    GadgetTest();

    Ref<Gadget> gadget = GameObject::Create("Gadget")->AddComponent<Gadget>();
};

}  // namespace engine
