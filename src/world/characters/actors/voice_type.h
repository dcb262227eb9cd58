/*
 * Lists the voice lines and pairs each value with its name as text, so a new enumerator also needs
 * an entry in NamesOf.
 */
#pragma once

#include "platform/base/enum_names.h"

/// The lines that a character can speak.
enum class VoiceType {
    // The voice of a VoiceRequest that sets none, so it has to stay a valid value.
    None,
    Idle1,
    Idle2,
    Die,
    EvoFront,
    EvoAfter,
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    Skill5,
    Skill6,
    Skill7,
    Skill8,
    Skill9,
    Skill10
};

inline engine::EnumNames NamesOf(VoiceType) {
    using enum VoiceType;
    return {{"None", None},         {"Idle1", Idle1},       {"Idle2", Idle2},   {"Die", Die},
            {"EvoFront", EvoFront}, {"EvoAfter", EvoAfter}, {"Skill1", Skill1}, {"Skill2", Skill2},
            {"Skill3", Skill3},     {"Skill4", Skill4},     {"Skill5", Skill5}, {"Skill6", Skill6},
            {"Skill7", Skill7},     {"Skill8", Skill8},     {"Skill9", Skill9}, {"Skill10", Skill10}};
}
