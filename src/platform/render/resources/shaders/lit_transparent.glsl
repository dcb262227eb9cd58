#pragma name Orvo/LitTransparent
#include "lit.glsl"
#pragma tag RenderType Transparent
#pragma queue Transparent
#pragma blend Alpha
#pragma depth_write Off
