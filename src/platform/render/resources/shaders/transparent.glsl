#pragma name Orvo/Transparent
#include "unlit.glsl"
#pragma tag RenderType Transparent
#pragma queue Transparent
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off
