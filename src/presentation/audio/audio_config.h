#pragma once

#include <string>
#include <vector>

class ConfigRow;

/// One row of "client/AudioConfig": the clips of a sound, and what it does to the music.
struct AudioConfig {
    struct ClipUnit {
        std::string ClipPath;
        float Volume = 1;
        int PlayTimes = 1;  // 0 or less loops
    };

    /// How far, and for how many seconds, a sound lowers the music.
    struct VolumeCtrl {
        float VolumeRate = 0.5F;
        float CtrlTime = 0;
    };

    /// Throws for a row that is malformed.
    static AudioConfig FromRow(const ConfigRow& row);

    /// One of the clips at random; null when there are none.
    const ClipUnit* GetPlayInfo() const;

    int Priority = 0;
    std::vector<ClipUnit> m_Clips;
    /// In seconds. They count while this sound is the music.
    float FadeinTime = 0;
    float FadeoutTime = 0;
    VolumeCtrl BgmCtrl;
};
