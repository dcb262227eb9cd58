#pragma once

#include "platform/scene/common.h"

/// Names the sound effect that a bound control plays in place of the usual one.
class SoundID : public Component {
public:
    static constexpr int kButtonSound = 201;

    static void Describe(Fields<SoundID>& fields) { fields.Add("soundID", &SoundID::soundID); }

    int soundID = kButtonSound;
};
