/*
 * Holds the keys of the facade's manager table, which are matched by their exact text and not by
 * the name of the constant.
 */
#pragma once

/// The names under which the facade holds the managers.
namespace OrvoFramework::ManagerName {

inline constexpr const char* LoginManager = "LoginManager";
inline constexpr const char* Lua = "LuaManager";
inline constexpr const char* SceneScheduler = "SceneScheduler";
inline constexpr const char* BundleManager = "BundleManager";
inline constexpr const char* Panel = "PanelManager";
// The text differs from the class name `TimerManager`, so a lookup that spells out the class name
// finds nothing under it.
inline constexpr const char* Timer = "TimeManager";
inline constexpr const char* Resource = "ResourceManager";
// Same text as `Facade::kGameManagerObjectName`, but this one is a table key and that one names a
// scene object.
inline constexpr const char* Game = "GameManager";
inline constexpr const char* UserInput = "UserInput";
inline constexpr const char* AudioMgr = "AudioMgr";
inline constexpr const char* DownloadManager = "DownloadManager";

// Reserved: nothing is registered under these.
inline constexpr const char* Network = "NetworkManager";
inline constexpr const char* Thread = "ThreadManager";
inline constexpr const char* ObjectPool = "ObjectPoolManager";
inline constexpr const char* SceneLoad = "SceneLoadManager";

}  // namespace OrvoFramework::ManagerName
