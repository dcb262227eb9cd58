// The lights, ambient light and fog that reach the object being drawn.
uniform vec3 u_AmbientUp;
uniform vec3 u_AmbientDown;
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;  // the start, and one over the length; 0 without fog
uniform int u_LightCount;
uniform vec4 u_LightPositions[4];  // a place and one over the range, or the way to a sun and 0
uniform vec3 u_LightColors[4];

// Light reaches a little round the edge, which keeps the facets of the shaded side apart.
const float kLightWrap = 0.25;

vec3 AmbientLight(vec3 normal) { return mix(u_AmbientDown, u_AmbientUp, normal.y * 0.5 + 0.5); }

vec3 DirectLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < u_LightCount; ++i) {
        vec4 light = u_LightPositions[i];
        vec3 toLight = light.w > 0.0 ? light.xyz - position : light.xyz;
        float reach = max(1.0 - dot(toLight, toLight) * light.w * light.w, 0.0);
        float facing = (dot(normal, normalize(toLight)) + kLightWrap) / (1.0 + kLightWrap);
        sum += u_LightColors[i] * max(facing, 0.0) * reach * reach;
    }
    return sum;
}

vec3 Fogged(vec3 color, vec3 position) {
    float amount = (distance(position, u_CameraPosition) - u_FogRange.x) * u_FogRange.y;
    return mix(color, u_FogColor, clamp(amount, 0.0, 1.0));
}
