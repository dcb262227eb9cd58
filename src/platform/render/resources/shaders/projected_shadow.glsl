#pragma name Orvo/ProjectedShadow
// For a projector: darkens by "_shadowfactor" where "_ShadowTex" is red, blurred over "_bulerWidth" texels.
#pragma default _ShadowTex black
#pragma default _bulerWidth 1
#pragma default _shadowfactor 0.35
#pragma blend Multiply
#pragma depth_write Off
#pragma depth_offset -1

uniform sampler2D _ShadowTex;
uniform vec4 _ShadowTex_TexelSize;
uniform float _bulerWidth;
uniform float _shadowfactor;

VARYING vec4 v_Projected;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Projected = u_WorldToProjector * WorldPosition();
}
#else
void main() {
    vec3 place = v_Projected.xyz / v_Projected.w;
    if (any(lessThan(place, vec3(0.0))) || any(greaterThan(place.xy, vec2(1.0)))) discard;
    vec2 reach = _ShadowTex_TexelSize.xy * _bulerWidth;
    vec2 across = vec2(reach.x, -reach.y);
    float shadow = texture(_ShadowTex, place.xy + reach).r + texture(_ShadowTex, place.xy - reach).r +
                   texture(_ShadowTex, place.xy + across).r + texture(_ShadowTex, place.xy - across).r;
    o_Color = vec4(vec3(1.0 - shadow * 0.25 * _shadowfactor), 1.0);
}
#endif
