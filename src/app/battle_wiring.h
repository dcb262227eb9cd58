#pragma once

/// Gives the pools, the bundle layer and the characters what they need of timelines and battle effects.
void WireBattle();
