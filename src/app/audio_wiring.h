#pragma once

/// Lets the panels, cameras and characters reach the audio manager.
void WireAudio();
