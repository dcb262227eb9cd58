#pragma once

#include "platform/base/enum_names.h"

/// The kinds of localised text. Most have a table of their own.
enum class TextType {
    INTERFACE,
    HINT,
    DESC,
    BATTLE,
    DIALOGUE,
    TASK,
    ARENA,
    NPC,
    ZAFUNOR,
    ITEM,
    UNIT,
    SKILL,
    ACTIVITY,
    NAME,
    CAMPAIGN,
    REVIEW,
};

inline engine::EnumNames NamesOf(TextType) {
    using enum TextType;
    // Scripts know 8 under a second name.
    return {{"INTERFACE", INTERFACE}, {"HINT", HINT},         {"DESC", DESC},   {"BATTLE", BATTLE},
            {"DIALOGUE", DIALOGUE},   {"TASK", TASK},         {"ARENA", ARENA}, {"NPC", NPC},
            {"ZAFUNOR", ZAFUNOR},     {"ZAFUEGG", ZAFUNOR},   {"ITEM", ITEM},   {"UNIT", UNIT},
            {"SKILL", SKILL},         {"ACTIVITY", ACTIVITY}, {"NAME", NAME},   {"CAMPAIGN", CAMPAIGN},
            {"REVIEW", REVIEW}};
}
