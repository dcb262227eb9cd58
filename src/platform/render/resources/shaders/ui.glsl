#pragma name Orvo/UI
#include "transparent.glsl"
