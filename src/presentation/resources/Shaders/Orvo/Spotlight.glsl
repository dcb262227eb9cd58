// An image's colour everywhere but in a circle, whose centre and radius are in canvas units.
#pragma name Orvo/Spotlight
#pragma tag RenderType Transparent
#pragma queue Transparent
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off
#pragma default _Center 0 0 0 0
#pragma default _Radius 0

uniform vec4 _Center;
uniform float _Radius;

VARYING vec4 v_Color;
VARYING vec2 v_Place;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color;
    v_Place = a_Position.xy;
}
#else
const float kSoftEdge = 6.0;

void main() {
    float shade = smoothstep(_Radius - kSoftEdge, _Radius, distance(v_Place, _Center.xy));
    o_Color = vec4(v_Color.rgb, v_Color.a * shade);
}
#endif
