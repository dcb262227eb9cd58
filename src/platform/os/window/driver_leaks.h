#pragma once

namespace engine {

/// Mesa never frees some of its tables. The leak checker can only tell them from our own leaks while the driver is
/// still loaded, so builds with the checker keep it loaded until the process ends. Does nothing in other builds.
void KeepDriversForLeakReport();

}  // namespace engine
