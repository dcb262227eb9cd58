#pragma name KavoGame/Efx/RapidBlurEffect
#include "blur.glsl"
