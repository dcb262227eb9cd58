#pragma name Orvo/Grading
#include "blit.glslinc"

uniform vec4 _Tint;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;

#ifdef FRAGMENT
void main() {
    vec4 source = texture(_MainTex, v_UV);
    vec3 color = Grayed((source.rgb * _Tint.rgb - 0.5) * _Contrast + 0.5, 1.0 - _Saturation);
    vec2 fromCenter = v_UV - 0.5;
    o_Color = vec4(color * (1.0 - _Vignette * 2.0 * dot(fromCenter, fromCenter)), source.a);
}
#endif
