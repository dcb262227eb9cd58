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

// Suns look the same when lit at each vertex, which spares work where the processor does the drawing.
#if defined(LAMPS) && SHADER_DETAIL >= 200
#define PIXEL_LIGHTS
#endif

VARYING vec4 v_Color;
VARYING vec2 v_UV;
VARYING vec3 v_Position;
VARYING vec3 v_Glow;
#if defined(LIGHTMAP)
VARYING vec2 v_LightmapUV;
#elif defined(PIXEL_LIGHTS)
VARYING vec3 v_Normal;
#else
VARYING vec3 v_Light;
#endif

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color * _Color;
    v_UV = Tiled(a_UV0, _MainTex_ST);
    v_Position = WorldPosition().xyz;

    vec3 normal = WorldNormal();
    float facing = dot(normal, normalize(u_CameraPosition - v_Position));
    float edge = 1.0 - abs(facing);
    v_Glow = _EmissionColor.rgb + _RimColor.rgb * edge * edge;
#if defined(LIGHTMAP)
    v_LightmapUV = Tiled(a_UV1, u_LightmapScaleOffset);
#elif defined(PIXEL_LIGHTS)
    v_Normal = normal;
#else
    v_Light = AmbientLight(normal) + DirectLight(v_Position, normal);
#endif
}
#else
vec3 Light() {
#if defined(LIGHTMAP)
    return texture(u_Lightmap, v_LightmapUV).rgb * 2.0;  // middle grey is full light
#elif defined(PIXEL_LIGHTS)
    vec3 normal = normalize(v_Normal);
    return AmbientLight(normal) + DirectLight(v_Position, normal);
#else
    return v_Light;
#endif
}

void main() {
    vec4 surface = texture(_MainTex, v_UV, u_MipBias) * v_Color;
    vec3 color = Grayed(surface.rgb * Light() + v_Glow, _Gray);
    o_Color = vec4(Fogged(color, v_Position), surface.a);
}
#endif
