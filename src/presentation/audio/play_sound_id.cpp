/*
 * Connects one handler to the object's button, or to its toggle if there is no button.
 */
#include "presentation/audio/play_sound_id.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "presentation/audio/audio_manager.h"

namespace {

const RegisterComponent<PlaySoundID> kPlaySoundIDType("PlaySoundID");

}  // namespace

void PlaySoundID::OnFirstFrame() {
    // Accepts whatever arguments a signal sends, so it fits both, and reads soundID at each play.
    const auto play = [this](auto...) { AudioManager::PlayEffect(soundID); };
    if (const auto button = GetComponent<engine::Button>()) {
        m_Used = button->Clicked.Connect(play);
    } else if (const auto toggle = GetComponent<engine::Toggle>()) {
        m_Used = toggle->ValueChanged.Connect(play);
    }
}
