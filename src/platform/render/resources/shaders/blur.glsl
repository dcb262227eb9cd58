#pragma name Orvo/Blur
// Pass 0 softens and makes opaque, 1 blurs up and down, 2 sideways; "_DownSampleValue" widens the last two.
#include "blit.glslinc"

uniform float _DownSampleValue;

#pragma pass
#ifdef FRAGMENT
void main() { o_Color = vec4(SampleBox().rgb, 1.0); }
#endif

#pragma pass
#ifdef FRAGMENT
void main() { o_Color = SampleBell(vec2(0.0, 1.0 + _DownSampleValue * 0.5)); }
#endif

#pragma pass
#ifdef FRAGMENT
void main() { o_Color = SampleBell(vec2(1.0 + _DownSampleValue * 0.5, 0.0)); }
#endif
