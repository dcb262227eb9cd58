#pragma once

#include "platform/base/enum_names.h"

/// What a doll stands for. `None` loads no model, and `UIShowRt` is drawn into a texture; the rest are labels.
enum class DollTypeEnum {
    None,
    Player,
    Pet,
    Monster,
    Treasure,
    ExploreArea,
    OtherPlayer,
    OtherTarget,
    UIShow,
    UIShowRt,
    Npc
};

inline engine::EnumNames NamesOf(DollTypeEnum) {
    using enum DollTypeEnum;
    return {{"None", None},
            {"Player", Player},
            {"Pet", Pet},
            {"Monster", Monster},
            {"Treasure", Treasure},
            {"ExploreArea", ExploreArea},
            {"OtherPlayer", OtherPlayer},
            {"OtherTarget", OtherTarget},
            {"UIShow", UIShow},
            {"UIShowRt", UIShowRt},
            {"Npc", Npc}};
}
