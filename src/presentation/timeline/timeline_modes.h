#pragma once

#include "platform/base/enum_names.h"

/// Outside battles a timeline waits a tick for its first frame, and its camera clips are never mirrored.
enum class PlayTimeLineMode { DEFAULT_MODE, DUNGEON_MODE };

inline engine::EnumNames NamesOf(PlayTimeLineMode) {
    return {{"DEFAULT_MODE", PlayTimeLineMode::DEFAULT_MODE}, {"DUNGEON_MODE", PlayTimeLineMode::DUNGEON_MODE}};
}

/// Whether a run shows its camera clips. `RANDOM` does so about one time in five.
enum class CameraAnimMode { PLAY, RANDOM, SKIP };

inline engine::EnumNames NamesOf(CameraAnimMode) {
    return {{"PLAY", CameraAnimMode::PLAY}, {"RANDOM", CameraAnimMode::RANDOM}, {"SKIP", CameraAnimMode::SKIP}};
}
