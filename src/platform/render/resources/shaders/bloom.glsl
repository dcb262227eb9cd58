#pragma name Orvo/Bloom
// Pass 0 keeps what is bright, 1 blurs along "_Direction", 2 adds the glow to the picture.
#include "blit.glslinc"

uniform float _Threshold;
uniform float _Intensity;
uniform vec2 _Direction;
uniform sampler2D _Glow;

#pragma pass
#ifdef FRAGMENT
void main() {
    vec3 color = SampleBox().rgb;
    o_Color = vec4(color * max(Luminance(color) - _Threshold, 0.0) / max(1.0 - _Threshold, 0.01), 0.0);
}
#endif

#pragma pass
#ifdef FRAGMENT
void main() { o_Color = SampleBell(_Direction); }
#endif

#pragma pass
#ifdef FRAGMENT
void main() { o_Color = texture(_MainTex, v_UV) + texture(_Glow, v_UV) * _Intensity; }
#endif
