#pragma once

#include <span>
#include <string_view>

namespace engine {
class LuaState;
namespace script {
class Module;
}
}  // namespace engine

/// Registers everything that scripts may see of the native side.
class LuaBinder {
public:
    /// Once for each state, before any script runs.
    static void Bind(engine::LuaState& state);

    /// The paths of the game's own tables in their fixed order. One that ends in a dot stands for the platform's tables
    /// in that module.
    static std::span<const std::string_view> TableOrder();
};

/// Adds a function that declares tables to what `LuaBinder` binds. Define one in each binding file:
///
///     const RegisterBinding kDoorBinding(BindDoor);
class RegisterBinding {
public:
    explicit RegisterBinding(void (*declare)(engine::script::Module& module));
};
