// For an EmojiText: a quad with second texture coordinates shows that square of the emoji sheet, any other its glyph.
#pragma name Sample/EmojiGlyphs
#pragma tag RenderType Transparent
#pragma queue Transparent
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off

uniform sampler2D _MainTex;
uniform sampler2D _EmojiTex;

VARYING vec4 v_Color;
VARYING vec2 v_GlyphUV;
VARYING vec2 v_EmojiUV;

#ifdef VERTEX
void main() {
    gl_Position = ClipPosition();
    v_Color = a_Color;
    v_GlyphUV = a_UV0;
    v_EmojiUV = a_UV1;
}
#else
void main() {
    vec4 glyph = texture(_MainTex, v_GlyphUV) * v_Color;
    vec4 emoji = texture(_EmojiTex, v_EmojiUV) * vec4(1.0, 1.0, 1.0, v_Color.a);
    o_Color = v_EmojiUV.x > 0.0 ? emoji : glyph;
}
#endif
