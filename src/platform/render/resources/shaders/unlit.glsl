#pragma name Orvo/Unlit
#pragma tag RenderType Opaque
#pragma default _MainTex white
#pragma default _MainTex_ST 1 1 0 0
#pragma default _Color 1 1 1 1
#pragma default _TintColor 1 1 1 1
#pragma default _Gray 0

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform float _Gray;

VARYING vec4 v_Color;
VARYING vec2 v_UV;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color * _Color * _TintColor;
    v_UV = Tiled(a_UV0, _MainTex_ST);
}
#else
void main() {
    vec4 color = texture(_MainTex, v_UV) * v_Color;
    o_Color = vec4(Grayed(color.rgb, _Gray), color.a);
}
#endif
