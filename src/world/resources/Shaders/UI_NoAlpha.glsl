// A doll's picture. With _EnableMask its alpha cuts the model out of the camera's background; without, it is opaque.
#pragma name OrvoEffects/UINoAlpha
#pragma tag RenderType Transparent
#pragma queue Transparent
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off
#pragma default _MainTex white
#pragma default _EnableMask 1

uniform sampler2D _MainTex;
uniform float _EnableMask;

VARYING vec4 v_Color;
VARYING vec2 v_UV;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color;
    v_UV = a_UV0;
}
#else
void main() {
    vec4 picture = texture(_MainTex, v_UV);
    o_Color = vec4(picture.rgb, mix(1.0, picture.a, _EnableMask)) * v_Color;
}
#endif
