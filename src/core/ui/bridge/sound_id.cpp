#include "core/ui/bridge/sound_id.h"

namespace {

const RegisterComponent<SoundID> kSoundIDType("SoundID");

}  // namespace
