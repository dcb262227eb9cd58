#pragma once

#include "core/ui/bridge/sound_id.h"

/// Plays a sound effect whenever its object's button is clicked or, without a button, its toggle changes.
class PlaySoundID : public Component {
public:
    static void Describe(Fields<PlaySoundID>& fields) { fields.Add("soundID", &PlaySoundID::soundID); }

    int soundID = SoundID::kButtonSound;

private:
    void OnFirstFrame() override;

    ScopedConnection m_Used;
};
