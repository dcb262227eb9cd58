/*
 * Binds the health bar followers, the material holder and the LuaActor wrapper in one function,
 * registered once as the program starts.
 */
#include "binding/binding.h"
#include "world/characters/helpers/actor.h"
#include "world/characters/helpers/hp_bar_follow.h"
#include "world/characters/helpers/hp_bar_follow_3d_game_object.h"
#include "world/characters/helpers/material_holder.h"

namespace {

void BindCharacterHelpers(script::Module& module) {
    module.Class<HPBarFollow, Component>("HPBarFollow")
        .Method("Delete", &HPBarFollow::Delete)
        .Field("FollowGameObject", &HPBarFollow::FollowGameObject)
        .Field("offsetY", &HPBarFollow::offsetY);

    module.Class<HpBarFollow3DGameObject, Component>("HpBarFollow3DGameObject")
        .Method("SetTransformOffset", &HpBarFollow3DGameObject::SetTransformOffset)
        .Field("ExtraScale", &HpBarFollow3DGameObject::ExtraScale);

    module.Class<MaterialHolder, Component>("MaterialHolder").Method("SetRenderMat", &MaterialHolder::SetRenderMat);

    // Unlike the components above, LuaActor has no base and scripts construct it themselves from a
    // shared_ptr to an Actor. The actor property has only a getter, so a wrapper cannot be pointed
    // at another actor through it.
    module.Class<LuaActor>("LuaActor").Constructor<std::shared_ptr<Actor>>().Property("actor", &LuaActor::GetActor);
}

const RegisterBinding kCharacterHelperBinding(BindCharacterHelpers);

}  // namespace
