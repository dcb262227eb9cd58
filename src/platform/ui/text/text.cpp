/*
 * Generates glyph quads from the text and its settings, and fills the graphic's mesh with them.
 * Layout works in pixels, while measurements and vertices are divided by the canvas scale to give
 * local units. While enabled, the text is registered with the shared font texture and refills its
 * mesh after the atlas is rebuilt.
 */
#include "platform/ui/text/text.h"

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/ui/text/font_texture.h"

namespace engine {
namespace {

const RegisterComponent<Text> kTextType("Text");

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Include<Graphic>()
        .Add("text", &Text::m_Text)
        .Add("font", &Text::m_Font)
        .Add("fontSize", &Text::m_FontSize)
        .Add("fontStyle", &Text::m_FontStyle)
        .Add("lineSpacing", &Text::m_LineSpacing)
        .Add("richText", &Text::m_IsRichText)
        .Add("alignment", &Text::m_Alignment)
        .Add("horizontalOverflow", &Text::m_HorizontalOverflow)
        .Add("verticalOverflow", &Text::m_VerticalOverflow)
        .Add("bestFit", &Text::m_IsBestFit)
        .Add("bestFitMinSize", &Text::m_BestFitMinSize)
        .Add("bestFitMaxSize", &Text::m_BestFitMaxSize);
}

void Text::SetLineSpacing(float spacing) {
    // Checked before storing, so a NaN or infinite spacing leaves the old value in place.
    if (!std::isfinite(spacing)) throw Error("the line spacing of {0} must be a number", GetName());
    SetShape(m_LineSpacing, spacing);
}

float Text::GetPixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    // Callers divide by this, so a missing canvas or a scale of 0 counts as 1.
    return canvas && canvas->GetScaleFactor() > 0 ? canvas->GetScaleFactor() : 1;
}

TextSettings Text::GetSettings(Vector2 extents) const {
    return {.fonts = GetFont()->GetStack(),
            .color = m_Color,
            .fontSize = m_FontSize,
            .fontStyle = m_FontStyle,
            .lineSpacing = m_LineSpacing,
            .richText = m_IsRichText,
            .alignment = m_Alignment,
            .horizontalOverflow = m_HorizontalOverflow,
            .verticalOverflow = m_VerticalOverflow,
            .bestFit = m_IsBestFit,
            .bestFitMinSize = m_BestFitMinSize,
            .bestFitMaxSize = m_BestFitMaxSize,
            .extents = extents,
            .pivot = rectTransform().GetPivot(),
            .scaleFactor = GetPixelsPerUnit()};
}

float Text::MeasureWidth(std::string_view text) const {
    // The generator answers in pixels: 300 at a scale of 2 is a width of 150 units.
    return TextGenerator::GetPreferredWidth(text, GetSettings({})) / GetPixelsPerUnit();
}

float Text::MeasureHeight(std::string_view text) const {
    // The height depends on where lines wrap, so the current width is passed.
    const Vector2 extents(rectTransform().GetRect().width, 0);
    return TextGenerator::GetPreferredHeight(text, GetSettings(extents)) / GetPixelsPerUnit();
}

Ref<Texture> Text::GetMainTexture() const {
    // Asking for the texture also uploads the atlas rows changed since the last request.
    return Single<FontTexture>().Get();
}

void Text::OnFontTextureRebuilt() {
    // A rebuild that happens during this text's own `Generate` does not mark it dirty again; other
    // registered texts are still told.
    if (!m_IsGenerating) SetVerticesDirty();
}

void Text::OnEnabled() {
    Single<FontTexture>().AddUser(*this);
    Graphic::OnEnabled();
}

void Text::OnDisabled() {
    Single<FontTexture>().RemoveUser(*this);
    Graphic::OnDisabled();
}

void Text::FillMesh(VertexBuilder& mesh) {
    Generate(m_Text, GetSettings(rectTransform().GetRect().Size()));
    AddGeneratedQuads(mesh);
}

const TextGenerator& Text::Generate(std::string_view text, const TextSettings& settings) {
    m_IsGenerating = true;
    // Resets the flag even if `Populate` throws. Left set, it would make the text ignore every
    // later rebuild and keep outdated glyph coordinates.
    const ScopeExit done([this] { m_IsGenerating = false; });
    m_Generator.Populate(text, settings);
    return m_Generator;
}

void Text::AddGeneratedQuads(VertexBuilder& mesh) const {
    const float unitsPerPixel = 1 / GetPixelsPerUnit();
    const Vector3 offset(GetRoundingOffset());
    // The vertices are read straight through, `kVerticesPerUnit` for each visible unit, so the
    // generator must supply that many even for units that draw nothing.
    const TextVertex* next = m_Generator.GetVertices().data();
    for (int unit = 0; unit < m_Generator.GetVisibleCount(); ++unit) {
        std::array<UiVertex, TextGenerator::kVerticesPerUnit> quad;
        // Scaling comes before the offset, because the offset is already in local units.
        for (UiVertex& corner : quad) {
            corner = {next->position * unitsPerPixel + offset, next->color, next->uv};
            ++next;
        }
        mesh.AddQuad(quad);
    }
}

Vector2 Text::GetRoundingOffset() const {
    const Rect rect = rectTransform().GetRect();
    // Takes the point of the rectangle that the alignment refers to: for centred text in a
    // rectangle from 0 to 101, that is 50.5. If the pixel adjustment moves it to 51, every vertex
    // shifts by 0.5, so the glyphs keep their spacing.
    const Vector2 anchor = rect.Min() + Vector2::Scale(rect.Size(), PivotOf(m_Alignment));
    return PixelAdjustPoint(anchor) - anchor;
}

}  // namespace engine
