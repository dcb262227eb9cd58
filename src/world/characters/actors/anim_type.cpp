/*
 * Holds one playing rule for each kind of animation, in a constant table indexed by the
 * enumeration's value. The name list, the span of all rules and the lookup by kind all read this
 * table, so a changed row reaches each of them. A rule fixes the clip's suffix and layer, and
 * either fixes the wrap mode and fade time or leaves them to the caller.
 */
#include "world/characters/actors/anim_type.h"

namespace {

using enum engine::WrapMode;
using enum AnimRule::Start;
using enum AnimRule::Speed;

// An empty optional: the wrap mode or fade time in that column comes from the caller's argument.
constexpr auto kGiven = std::nullopt;

constexpr AnimRule kRules[] = {
    {"IDLE", "_Idle_01", Loop, 0, kGiven, Resume, Kept},
    {"SPE_IDLE", "_Idle_Spe_01", Once, 1, 0, Restart, Kept},
    {"BORN", "_Born_01", Once, 1, 0, Restart, Normal},
    {"WALK", "_Run_01", Loop, 1, kGiven, Resume, Kept},
    {"DASH", "_Dash_01", Once, 1, kGiven, Resume, Kept},
    {"DASH_BACK", "_DashBack_01", Once, 1, kGiven, Resume, Kept},
    {"ATTACK", "_Atk_01", kGiven, 1, kGiven, Resume, Given},
    {"PREPARE", "_Prepare_01", ClampForever, 1, kGiven, Resume, Given},
    {"SKILL1", "_Skill_01", kGiven, 1, kGiven, Resume, Given},
    {"SKILL2", "_Skill_02", kGiven, 1, kGiven, Resume, Given},
    {"SKILL3", "_Skill_03", kGiven, 1, kGiven, Resume, Given},
    {"SKILL4", "_Skill_04", kGiven, 1, kGiven, Resume, Given},
    {"SKILL5", "_Skill_05", kGiven, 1, kGiven, Resume, Given},
    {"SKILL6", "_Skill_06", kGiven, 1, kGiven, Resume, Given},
    {"SKILL7", "_Skill_07", kGiven, 1, kGiven, Resume, Given},
    {"SKILL8", "_Skill_08", kGiven, 1, kGiven, Resume, Given},
    {"SKILL9", "_Skill_09", kGiven, 1, kGiven, Resume, Given},
    {"SKILL10", "_Skill_10", kGiven, 1, kGiven, Resume, Given},
    {"STUN", "_Idle_01", Loop, 1, kGiven, Resume, Kept},
    {"HURT", "_Hurt_01", Once, 0, kGiven, Resume, Kept},
    {"WIN1", "_Won_01", ClampForever, 1, kGiven, Resume, Kept},
    {"DIE", "_Death_01", ClampForever, 2, 0, Resume, Kept},
    {"ATTACK_SPE", "_Atk_Spe_01", kGiven, 1, kGiven, Resume, Kept},
    {"WAVE", "_Wave_01", Loop, 1, kGiven, Resume, Kept},
    {"BORN2", "_Born_02", Once, 1, 0, Restart, Kept},
    {"DRAWCARD1", "_DrawCard_01", ClampForever, 1, 0, Resume, Kept},
    {"ATTACK2", "_Atk_02", kGiven, 1, kGiven, Resume, Given},
    {"SHOW1", "_Show_01", ClampForever, 1, 0, Restart, Kept},
    {"SHOW2", "_Show_02", ClampForever, 1, 0, Restart, Kept},
    {"SHOW3", "_Show_03", Loop, 1, 0, Restart, Kept},
    {"WIN2", "_Won_01", Once, 1, 0, Resume, Kept},
    {"IDLE2", "_Idle_02", Loop, 1, 0, Restart, Kept},
    {"COLLECT_1", "_Collect_01", Loop, 1, kGiven, Restart, Kept},
    {"RUN1", "_Run_01", Loop, 1, 0, Restart, Kept},
    {"RUN2", "_Run_02", Loop, 1, 0, Restart, Kept},
    {"RUN3", "_Run_03", Loop, 1, 0, Restart, Kept},
    {"FALLDOWN1", "_Fall_01", Once, 1, 0.24F, Restart, Kept},
    {"SLIDE1", "_Slide_01", Once, 1, 0, Restart, Kept},
    {"DRAWCARD2", "_DrawCard_02", ClampForever, 1, 0, Resume, Kept},
    {"DRAWCARD3", "_DrawCard_03", Loop, 1, 0, Resume, Kept},
    {"LURECAGE_FLY1", "_Fly_01", Once, 1, 0, Restart, Kept},
    {"LURECAGE_FLY2", "_Fly_02", Once, 1, 0, Restart, Kept},
    {"LURECAGE_FLY3", "_Fly_03", Once, 1, 0, Restart, Kept},
    {"LURECAGE_FLY4", "_Fly_04", Once, 1, 0, Restart, Kept},
    {"FISHING1", "_Fishing_01", Once, 1, 0, Restart, Kept},
    {"FISHING2", "_Fishing_02", Loop, 1, 0, Restart, Kept},
    {"FISHING3", "_Fishing_03", Once, 1, 0, Restart, Kept},
    {"FISHING4", "_Fishing_04", Loop, 1, 0, Restart, Kept},
    {"FISHING5", "_Fishing_05", Once, 1, 0, Restart, Kept},
    {"FISHING6", "_Fishing_06", Once, 1, 0, Restart, Kept},
    {"FISHING7", "_Fishing_07", Once, 1, 0, Restart, Kept},
    {"NONE", "", Loop, 1, kGiven, Restart, Kept},
};
// Catches a missing or surplus row, but not two swapped ones; a new kind needs its row at the same
// position as its enumerator, before NONE.
static_assert(std::size(kRules) == static_cast<size_t>(AnimType::NONE) + 1);

}  // namespace

// The list's size before each insertion is the row's index, so IDLE gets 0 and SPE_IDLE gets 1.
engine::EnumNames NamesOf(AnimType) {
    engine::EnumNames names;
    for (const AnimRule& rule : kRules) names.emplace_back(rule.name, names.size());
    return names;
}

std::span<const AnimRule> AnimRule::All() {
    return kRules;
}

const AnimRule* AnimRule::Of(AnimType type) {
    // A negative value becomes a huge unsigned one, so the single upper bound rejects it too.
    const auto index = static_cast<size_t>(type);
    return index < std::size(kRules) ? &kRules[index] : nullptr;
}
