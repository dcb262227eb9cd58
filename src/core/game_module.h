#pragma once

#include <cstdint>
#include <memory>

/// A part of the game that is no component: `GameManager` keeps it by name and steps it.
class GameModule : public std::enable_shared_from_this<GameModule> {
public:
    virtual ~GameModule() = default;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// The fixed steps count from 1.
    virtual void OnScaledFixedUpdate(std::uint64_t /*frame*/) {}
    virtual void OnUnscaledFixedUpdate(std::uint64_t /*frame*/) {}
    virtual void OnLateUpdate() {}
    virtual void Close() {}
};

/// The names of the modules, in the order they are registered.
namespace ModuleName {

inline constexpr const char* Pool = "PoolModule";
inline constexpr const char* Message = "MessageManager";
inline constexpr const char* Role = "RoleController";
inline constexpr const char* Camera = "CameraModule";
inline constexpr const char* Timeline = "TimelineModule";
inline constexpr const char* ScalableTimer = "ScalableScriptTimer";
inline constexpr const char* NormalTimer = "NormalScriptTimer";

}  // namespace ModuleName
