/*
 * Turns math shapes into Lua tables and back, driven by one layout row per shape.
 * `CreateMathSlots` fills the registry with a metatable per shape and the key strings; it must run
 * before the other functions that take a Lua state, which fetch them from there. `PushMath` marks
 * each table it builds with its shape's metatable. Reading goes by the fields alone, so a plain
 * table with fitting numbers is accepted too, and the metatable only decides whether the fit is
 * exact.
 */
#include "platform/script/machine/math_values.h"

#include "platform/base/strings.h"

namespace engine::script {
namespace {

constexpr int kMostComponents = 4;

struct Layout {
    std::string_view name;
    const std::type_info* type;
    std::array<const char*, kMostComponents> keys;
    int count;
    int required;    // so that a Vector2 passes for a Vector3
    float fallback;  // of the components that may be left out
};

// In the order of `Shape`. The setters of lua/classes.lua check values the same way.
constexpr Layout kLayouts[] = {
    {"Vector2", &typeid(Vector2), {"x", "y"}, 2, 2, 0},
    {"Vector3", &typeid(Vector3), {"x", "y", "z"}, 3, 2, 0},
    {"Vector4", &typeid(Vector4), {"x", "y", "z", "w"}, 4, 2, 0},
    {"Quaternion", &typeid(Quaternion), {"x", "y", "z", "w"}, 4, 4, 0},
    {"Color", &typeid(Color), {"r", "g", "b", "a"}, 4, 3, 1},
    {"Rect", &typeid(Rect), {"x", "y", "width", "height"}, 4, 4, 0},
};
constexpr int kShapeCount = std::size(kLayouts);

const Layout& LayoutOf(Shape shape) {
    return kLayouts[static_cast<int>(shape)];
}

int MetatableSlot(Shape shape) {
    return static_cast<int>(Slot::FirstMathMetatable) + static_cast<int>(shape);
}

/// The keys wait in the registry, which is quicker than making a Lua string of each every time.
int KeySlot(Shape shape, int component) {
    // Every shape takes four slots, even when it uses fewer: component 2 of Color, which is row 4,
    // lies at `FirstMathKey` + 4 * 4 + 2, or + 18.
    return static_cast<int>(Slot::FirstMathKey) + static_cast<int>(shape) * kMostComponents + component;
}

// `index` must be absolute, since the values read stay on the stack until the loop ends and would
// shift a relative one. For a table, `layout.count` components are written even when the result is
// false.
bool TryReadMath(lua_State* lua, int index, Shape shape, float* components) {
    if (!lua_istable(lua, index)) return false;
    const Layout& layout = LayoutOf(shape);
    bool isValid = true;
    for (int i = 0; i < layout.count; ++i) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, KeySlot(shape, i));
        lua_rawget(lua, index);
        const int type = lua_type(lua, -1);
        components[i] = type == LUA_TNUMBER ? static_cast<float>(lua_tonumber(lua, -1)) : layout.fallback;
        // A missing optional field passes, a wrongly typed one does not: {x = 1, y = 2} read as a
        // Vector3 gives 1, 2, 0, but with a string in z it fails.
        isValid = isValid && (type == LUA_TNUMBER || (type == LUA_TNIL && i >= layout.required));
    }
    lua_pop(lua, layout.count);
    return isValid;
}

}  // namespace

void CreateMathSlots(lua_State* lua) {
    // The metatable slots must end exactly where the key slots begin, or the two would overlap
    // when a shape is added.
    static_assert(static_cast<int>(Slot::FirstMathKey) - static_cast<int>(Slot::FirstMathMetatable) == kShapeCount);
    for (int number = 0; number < kShapeCount; ++number) {
        const auto shape = static_cast<Shape>(number);
        // A second run would put new metatables here, and `ShapeOf` would no longer recognise the
        // values made before it.
        lua_newtable(lua);
        lua_rawseti(lua, LUA_REGISTRYINDEX, MetatableSlot(shape));
        for (int i = 0; i < LayoutOf(shape).count; ++i) {
            lua_pushstring(lua, LayoutOf(shape).keys[i]);
            lua_rawseti(lua, LUA_REGISTRYINDEX, KeySlot(shape, i));
        }
    }
}

void PushMathMetatable(lua_State* lua, Shape shape) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, MetatableSlot(shape));
}

std::string_view NameOf(Shape shape) {
    return LayoutOf(shape).name;
}

std::optional<Shape> ShapeOf(lua_State* lua, int index) {
    if (!lua_istable(lua, index) || !lua_getmetatable(lua, index)) return std::nullopt;
    std::optional<Shape> found;
    for (int number = 0; number < kShapeCount && !found; ++number) {
        PushMathMetatable(lua, static_cast<Shape>(number));
        // Compares the identity of the two tables: the value's own metatable lies just below the
        // one pushed here.
        if (lua_rawequal(lua, -1, -2)) found = static_cast<Shape>(number);
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
    return found;
}

std::optional<Shape> ShapeOf(const std::type_info& type) {
    const auto* found = std::ranges::find(kLayouts, &type, &Layout::type);
    // A row's offset in the table is its shape, which holds only while the rows follow the
    // enumeration.
    return found == std::end(kLayouts) ? std::nullopt : std::optional(static_cast<Shape>(found - kLayouts));
}

Fit FitOfMath(lua_State* lua, int index, Shape shape) {
    float components[kMostComponents];
    if (!TryReadMath(lua, index, shape, components)) return Fit::None;
    // A Vector2 given for a Vector3 reads well but carries another metatable, so it counts as
    // converted.
    return ShapeOf(lua, index) == shape ? Fit::Exact : Fit::Converted;
}

std::string DescribeWrongComponent(lua_State* lua, int index, Shape shape) {
    const Layout& layout = LayoutOf(shape);
    const int table = lua_gettop(lua) + 1 + index;
    if (index < 0) index = table;  // the keys are pushed above it
    std::string described;
    for (int i = 0; i < layout.count && described.empty(); ++i) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, KeySlot(shape, i));
        lua_rawget(lua, index);
        const int type = lua_type(lua, -1);
        // The exact opposite of the test in `TryReadMath`, so that a table refused there gets a
        // description here. The first wrong component ends the loop.
        if (type != LUA_TNUMBER && (type != LUA_TNIL || i < layout.required)) {
            described = Format(" whose {0} is {1}", layout.keys[i],
                               type == LUA_TNIL ? "missing" : std::string("a ") + lua_typename(lua, type));
        }
        lua_pop(lua, 1);
    }
    return described;
}

void ReadMath(lua_State* lua, int index, Shape shape, float* components) {
    if (TryReadMath(lua, index, shape, components)) return;
    throw ArgumentError(lua, index, {.kind = Parameter::Kind::Math, .shape = shape});
}

void PushMath(lua_State* lua, Shape shape, const float* components) {
    const int count = LayoutOf(shape).count;
    lua_createtable(lua, 0, count);
    for (int i = 0; i < count; ++i) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, KeySlot(shape, i));
        lua_pushnumber(lua, components[i]);
        lua_rawset(lua, -3);
    }
    PushMathMetatable(lua, shape);
    lua_setmetatable(lua, -2);
}

}  // namespace engine::script
