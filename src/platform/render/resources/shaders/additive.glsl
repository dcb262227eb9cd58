#pragma name Orvo/Additive
#include "transparent.glsl"
#pragma blend Additive
