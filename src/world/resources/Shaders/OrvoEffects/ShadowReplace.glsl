#pragma name OrvoEffects/ShadowReplace
#include "silhouette.glsl"
