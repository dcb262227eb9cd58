#pragma once

/// Lets the host reach the scene scheduler, the camera module and the device's quality settings.
void WireScenes();
