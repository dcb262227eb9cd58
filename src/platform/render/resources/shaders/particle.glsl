#pragma name Orvo/Particle
#pragma tag RenderType Transparent
#pragma queue Transparent
#pragma default _TintColor 1 1 1 1
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off

uniform vec4 _TintColor;

VARYING vec4 v_Color;
VARYING vec2 v_FromCenter;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color * _TintColor;
    v_FromCenter = a_UV0 * 2.0 - 1.0;
}
#else
void main() { o_Color = vec4(v_Color.rgb, v_Color.a * (1.0 - smoothstep(0.3, 1.0, length(v_FromCenter)))); }
#endif
