// The start of every shader for `Graphics::Blit`; each of its passes adds a fragment stage.
#pragma cull Off
#pragma depth_test Always
#pragma depth_write Off

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

VARYING vec2 v_UV;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_UV = a_UV0;
}
#else
// The mean of the four texels around, and of those around them.
vec4 SampleBox() {
    vec2 reach = _MainTex_TexelSize.xy;
    vec2 across = vec2(reach.x, -reach.y);
    return (texture(_MainTex, v_UV + reach) + texture(_MainTex, v_UV - reach) +
            texture(_MainTex, v_UV + across) + texture(_MainTex, v_UV - across)) * 0.25;
}

// A bell of nine texels along `direction`, from five samples that fall between them.
vec4 SampleBell(vec2 direction) {
    vec2 stride = direction * _MainTex_TexelSize.xy;
    vec4 inner = texture(_MainTex, v_UV + stride * 1.3846) + texture(_MainTex, v_UV - stride * 1.3846);
    vec4 outer = texture(_MainTex, v_UV + stride * 3.2308) + texture(_MainTex, v_UV - stride * 3.2308);
    return texture(_MainTex, v_UV) * 0.2270 + inner * 0.3162 + outer * 0.0703;
}
#endif
