#pragma name Orvo/Sky
#pragma queue Background
#pragma default _SkyColor 0.3 0.55 0.9 1
#pragma default _HorizonColor 0.8 0.88 0.95 1
#pragma default _GroundColor 0.55 0.55 0.5 1
#pragma default _MainTex white
#pragma cull Off
#pragma depth_write Off

uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform sampler2D _MainTex;  // a panorama, multiplied in

VARYING float v_Height;
VARYING vec2 v_UV;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Height = a_Normal.y;
    v_UV = vec2(1.0 - a_UV0.x, a_UV0.y);  // the sphere is seen from inside
}
#else
void main() {
    float nearHorizon = pow(max(1.0 - abs(v_Height), 0.0), 4.0);
    vec3 color = mix(v_Height > 0.0 ? _SkyColor.rgb : _GroundColor.rgb, _HorizonColor.rgb, nearHorizon);
    o_Color = vec4(color * texture(_MainTex, v_UV).rgb, 1.0);
}
#endif
