#pragma once

/// Fills the hooks that lead to and from the launch.
void WireLaunch();
