#pragma name Orvo/Lit
#pragma tag RenderType Opaque
#pragma default _MainTex white
#pragma default _MainTex_ST 1 1 0 0
#pragma default _Color 1 1 1 1
#pragma default _EmissionColor 0 0 0 1
#pragma default _RimColor 0 0 0 1
#pragma default _Gray 0
#include "lighting.glslinc"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _RimColor;
uniform float _Gray;
uniform float u_MipBias;
uniform sampler2D u_Lightmap;
uniform vec4 u_LightmapScaleOffset;

VARYING vec4 v_Color;
VARYING vec2 v_UV;
VARYING vec3 v_Position;
VARYING vec3 v_Normal;
#if defined(LIGHTMAP)
VARYING vec2 v_LightmapUV;
#elif SHADER_DETAIL < 200
VARYING vec3 v_Light;
#endif

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color * _Color;
    v_UV = Tiled(a_UV0, _MainTex_ST);
    v_Position = WorldPosition().xyz;
    v_Normal = WorldNormal();
#if defined(LIGHTMAP)
    v_LightmapUV = Tiled(a_UV1, u_LightmapScaleOffset);
#elif SHADER_DETAIL < 200
    v_Light = AmbientLight(v_Normal) + DirectLight(v_Position, v_Normal);
#endif
}
#else
vec3 Light(vec3 normal) {
#if defined(LIGHTMAP)
    return texture(u_Lightmap, v_LightmapUV).rgb * 2.0;  // middle grey is full light
#elif SHADER_DETAIL < 200
    return v_Light;
#else
    return AmbientLight(normal) + DirectLight(v_Position, normal);
#endif
}

void main() {
    vec4 surface = texture(_MainTex, v_UV, u_MipBias) * v_Color;
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    vec3 color = surface.rgb * Light(normal) + _EmissionColor.rgb;
#if SHADER_DETAIL >= 300
    float edge = 1.0 - abs(dot(normal, normalize(u_CameraPosition - v_Position)));
    color += _RimColor.rgb * edge * edge;
#endif
    o_Color = vec4(Fogged(Grayed(color, _Gray), v_Position), surface.a);
}
#endif
