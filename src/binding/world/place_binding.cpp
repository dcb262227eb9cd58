/*
 * Binds the scene controllers for the guild, the home, the island and the generic map, with one
 * function and one registration object for each. The two free functions at the top adapt guild
 * results to a pair of success flag and position. Guild and home controllers are also offered
 * through a shared helper library, under getters that run the same GetInst as the class entries.
 */
#include "binding/binding.h"
#include "world/scenes/bases/wandering.h"
#include "world/scenes/places/game_guild_scene_control.h"
#include "world/scenes/places/game_home_scene_control.h"
#include "world/scenes/places/generic_map_scene_ctrl.h"
#include "world/scenes/places/isle_of_conquest_scene_control.h"

namespace {

// Gives the random point the same flag-and-position shape as GetSceneObjPos. The flag is a
// constant true, so it carries no information about the point itself.
std::pair<bool, Vector3> RandomPoint(Vector3 center, float range) {
    return {true, Wandering::RandomPoint(center, range)};
}

// Turns the optional into a pair that always holds a vector. An object found at (3, 0, 5) gives
// true with that position; an empty optional gives false with Vector3::Zero(). A real object may
// also stand at zero, so callers must decide by the flag and not by the vector.
std::pair<bool, Vector3> GetSceneObjPos(GameGuildSceneControl& guild, int sceneObjId) {
    const std::optional<Vector3> position = guild.GetSceneObjPos(sceneObjId);
    return {position.has_value(), position.value_or(Vector3::Zero())};
}

void BindGuild(script::Module& module) {
    using Guild = GameGuildSceneControl;
    // RandomPoint and GetSceneObjPos name the free functions above, not members of the class.
    // GetSceneObjPos takes the guild as its first parameter, which lets Method treat it like a
    // member. Defaults must stay directly after RandomPoint, where m_range replaces a range that
    // the script leaves out.
    module.Class<Guild, SceneDollBase>("GameGuildSceneControl")
        .Function("GetInst", Guild::GetInst)
        .Function("RandomPoint", RandomPoint)
        .Defaults(Guild::m_range)
        .Method("AddExcludeOnUIModuleList", &Guild::AddExcludeOnUIModuleList)
        .Method("OnClickObjFunc", &Guild::OnClickObjFunc)
        .Method("CreateOtherPlayer", &Guild::CreateOtherPlayer)
        .Method("OnePlayerGoto", &Guild::OnePlayerGoto)
        .Method("RemoveOnePlayer", &Guild::RemoveOnePlayer)
        .Method("SetSceneObjPos", &Guild::SetSceneObjPos)
        .Method("GetSceneObjPos", GetSceneObjPos)
        .Method("RemoveAllPlayer", &Guild::RemoveAllPlayer)
        .Method("ModifyPlayerNickName", &Guild::ModifyPlayerNickName)
        .Method("SetOnePlayerHeadWord", &Guild::SetOnePlayerHeadWord)
        .Method("Release", &Guild::Release)
        .Method("SetPanLeftCallbackFunc", &Guild::SetPanLeftCallbackFunc)
        .Method("SetJoyStickUIPenetrateArea", &Guild::SetJoyStickUIPenetrateArea)
        .Field("GetClickObjFun", &Guild::GetClickObjFun)
        .Field("ClickObjParam", &Guild::ClickObjParam)
        .Field("PlayerMoveSpeed", &Guild::PlayerMoveSpeed)
        .Field("PlayerMoveAcceleration", &Guild::PlayerMoveAcceleration)
        .Field("PlayerMoveAniSpeed", &Guild::PlayerMoveAniSpeed)
        .Field("IsCanJoyStickUntilAutoGoto", &Guild::IsCanJoyStickUntilAutoGoto);
    module.Library("OrvoFramework.LuaHelper").Function("GetGuildSceneControl", Guild::GetInst);
}

void BindHome(script::Module& module) {
    using Home = GameHomeSceneControl;
    // The quoted names are what scripts use and the pointers are what C++ uses. Renaming a C++
    // member needs only its pointer changed here, while changing a quoted name breaks the scripts
    // that call it.
    module.Class<Home, SceneDollBase>("GameHomeSceneControl")
        .Function("GetInst", Home::GetInst)
        .Method("SetClickObjCallbackLuaFunc", &Home::SetClickObjCallbackLuaFunc)
        .Method("CreateHomePlayer", &Home::CreateHomePlayer)
        .Method("ResetModelShadowCaster", &Home::ResetModelShadowCaster)
        .Method("OnClickObjFunc", &Home::OnClickObjFunc)
        .Method("ReleaseObj", &Home::ReleaseObj)
        .Method("SetCanHideObjShowState", &Home::SetCanHideObjShowState)
        .Method("AddExcludeOnUIModuleList", &Home::AddExcludeOnUIModuleList)
        .Method("PlayerGoto", &Home::PlayerGoto)
        .Method("SetStopDistance", &Home::SetStopDistance)
        .Field("GetClickObjFun", &Home::GetClickObjFun)
        .Field("ClickObjParam", &Home::ClickObjParam);
    module.Library("OrvoFramework.LuaHelper").Function("GetHomeSceneControl", Home::GetInst);
}

void BindIsland(script::Module& module) {
    using Island = IsleOfConquestSceneControl;
    // The Lua_ entries are static and need no object, while those added with Method work on a
    // controller, which scripts can take from the static field Instance. Defaults(false) belongs
    // to PlayPlayerAnime and would apply to another method if an entry were put between them.
    // UiCamera is bound without a setter.
    module.Class<Island, SceneCharCtrl>("IsleOfConquestSceneControl")
        .Function("Lua_InitSceneBound", Island::Lua_InitSceneBound)
        .Function("Lua_GetRandomHeight", Island::Lua_GetRandomHeight)
        .Function("Lua_CameraFollowTarget", Island::Lua_CameraFollowTarget)
        .Function("Lua_RegisterGestureEventHandlers", Island::Lua_RegisterGestureEventHandlers)
        .Function("Lua_ClearGestureEventHandlers", Island::Lua_ClearGestureEventHandlers)
        .Method("Clear", &Island::Clear)
        .Method("CreatePlayer", &Island::CreatePlayer)
        .Method("MovePlayer", &Island::MovePlayer)
        .Method("StopMove", &Island::StopMove)
        .Method("PlayPlayerAnime", &Island::PlayPlayerAnime)
        .Defaults(false)
        .Method("IsInFrustum", &Island::IsInFrustum)
        .Method("SetPointerRot", &Island::SetPointerRot)
        .StaticField("Instance", &Island::Instance)
        .Field("UpdateFun", &Island::UpdateFun)
        .Property("UiCamera", &Island::UiCamera);
}

void BindMap(script::Module& module) {
    module.Class<GenericMapSceneCtrl, Component>("GenericMapSceneCtrl")
        .Method("SetRayActions", &GenericMapSceneCtrl::SetRayActions)
        .Field("CameraCtrl", &GenericMapSceneCtrl::CameraCtrl)
        .Field("ModelRoot", &GenericMapSceneCtrl::ModelRoot);
}

// No function registered here extends a class that another one declares, so these four lines do
// not depend on their order.
const RegisterBinding kGuildBinding(BindGuild);
const RegisterBinding kHomeBinding(BindHome);
const RegisterBinding kIslandBinding(BindIsland);
const RegisterBinding kMapBinding(BindMap);

}  // namespace
