#pragma once

#include "platform/base/enum_names.h"

/// Whose model has finished loading.
enum class LoadModelType { None, OwnPlayer, OtherPlayer, Pet, Npc };

inline engine::EnumNames NamesOf(LoadModelType) {
    using enum LoadModelType;
    return {{"None", None}, {"OwnPlayer", OwnPlayer}, {"OtherPlayer", OtherPlayer}, {"Pet", Pet}, {"Npc", Npc}};
}

/// What a tap has hit. A non-player character's doll is `None`, with its number as the id.
enum class SceneClickObjTypeEnum { None, Walk, PointFunc, AreaFunc, OwnPlayer, OwnPet, OtherPlayer, OtherPet };

inline engine::EnumNames NamesOf(SceneClickObjTypeEnum) {
    using enum SceneClickObjTypeEnum;
    return {{"None", None},           {"Walk", Walk},     {"PointFunc", PointFunc},     {"AreaFunc", AreaFunc},
            {"OwnPlayer", OwnPlayer}, {"OwnPet", OwnPet}, {"OtherPlayer", OtherPlayer}, {"OtherPet", OtherPet}};
}
