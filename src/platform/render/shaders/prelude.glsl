// Stands before the code of every shader, which is compiled once with VERTEX defined and once with FRAGMENT.
precision highp float;
precision highp int;

uniform mat4 u_View;
uniform mat4 u_ViewProjection;
uniform mat4 u_WorldToProjector;
uniform vec3 u_CameraPosition;
uniform float u_Time;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_UV0;
layout(location = 3) in vec2 a_UV1;
layout(location = 4) in vec3 a_Normal;

#ifdef SKINNED
layout(location = 5) in vec4 a_Joints;
layout(location = 6) in vec4 a_Weights;
layout(std140) uniform Joints { mat4 u_Joints[MAX_JOINTS]; };

mat4 ModelMatrix() {
    return u_Joints[int(a_Joints.x)] * a_Weights.x + u_Joints[int(a_Joints.y)] * a_Weights.y +
           u_Joints[int(a_Joints.z)] * a_Weights.z + u_Joints[int(a_Joints.w)] * a_Weights.w;
}
#else
uniform mat4 u_Model;

mat4 ModelMatrix() { return u_Model; }
#endif

vec4 WorldPosition() { return ModelMatrix() * vec4(a_Position, 1.0); }
vec4 ClipPosition() { return u_ViewProjection * WorldPosition(); }
vec2 Tiled(vec2 uv, vec4 scaleOffset) { return uv * scaleOffset.xy + scaleOffset.zw; }

// By the cofactors, which hold under uneven and negative scale.
vec3 WorldNormal() {
    mat3 m = mat3(ModelMatrix());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * a_Normal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

#else
#define VARYING in

out vec4 o_Color;

#ifdef CUTOFF
#define main UncutMain
#endif
#endif

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 Grayed(vec3 color, float amount) { return mix(color, vec3(Luminance(color)), amount); }
