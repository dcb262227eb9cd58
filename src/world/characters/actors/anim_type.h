#pragma once

#include "platform/animation/animation_clip.h"

/// The kinds of animation that a character can play. `NONE` puts the idle over whatever plays.
enum class AnimType {
    IDLE,
    SPE_IDLE,
    BORN,
    WALK,
    DASH,
    DASH_BACK,
    ATTACK,
    PREPARE,
    SKILL1,
    SKILL2,
    SKILL3,
    SKILL4,
    SKILL5,
    SKILL6,
    SKILL7,
    SKILL8,
    SKILL9,
    SKILL10,
    STUN,
    HURT,
    WIN1,
    DIE,
    ATTACK_SPE,
    WAVE,
    BORN2,
    DRAWCARD1,
    ATTACK2,
    SHOW1,
    SHOW2,
    SHOW3,
    WIN2,
    IDLE2,
    COLLECT_1,
    RUN1,
    RUN2,
    RUN3,
    FALLDOWN1,
    SLIDE1,
    DRAWCARD2,
    DRAWCARD3,
    LURECAGE_FLY1,
    LURECAGE_FLY2,
    LURECAGE_FLY3,
    LURECAGE_FLY4,
    FISHING1,
    FISHING2,
    FISHING3,
    FISHING4,
    FISHING5,
    FISHING6,
    FISHING7,
    NONE
};

engine::EnumNames NamesOf(AnimType);

/// Which clip a kind of animation means, and how it is played. What is left open is the caller's to give.
struct AnimRule {
    enum class Start { Resume, Restart };
    enum class Speed { Kept, Given, Normal };

    /// In the order of `AnimType`.
    static std::span<const AnimRule> All();
    /// Null for a value outside the enumeration.
    static const AnimRule* Of(AnimType type);

    std::string_view name;
    std::string_view suffix;
    std::optional<engine::WrapMode> wrapMode;
    int layer;
    std::optional<float> fadeTime;
    Start start;
    Speed speed;
};
