#pragma once

#include "platform/text/font.h"
#include "platform/text/text_generator.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace engine {

/// Shows a text. Its mesh has one quad for each visible UTF-16 unit, tags and spaces included (see `TextGenerator`).
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text) { SetShape(m_Text, text); }

    /// The default one unless another was set.
    Ref<Font> GetFont() const { return m_Font ? m_Font : Font::Default(); }
    void SetFont(Ref<Font> font) { SetShape(m_Font, font); }
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size) { SetShape(m_FontSize, size); }
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { SetShape(m_FontStyle, style); }
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool IsRichText() const { return m_IsRichText; }
    void SetRichText(bool isRich) { SetShape(m_IsRichText, isRich); }

    TextAnchor GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { SetShape(m_Alignment, alignment); }
    HorizontalWrapMode GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetShape(m_HorizontalOverflow, mode); }
    VerticalWrapMode GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetShape(m_VerticalOverflow, mode); }

    bool IsBestFit() const { return m_IsBestFit; }
    void SetBestFit(bool isBestFit) { SetShape(m_IsBestFit, isBestFit); }
    int GetBestFitMinSize() const { return m_BestFitMinSize; }
    void SetBestFitMinSize(int size) { SetShape(m_BestFitMinSize, size); }
    int GetBestFitMaxSize() const { return m_BestFitMaxSize; }
    void SetBestFitMaxSize(int size) { SetShape(m_BestFitMaxSize, size); }

    /// Unwrapped, and wrapped at the rectangle's width. True at once after any change, on inactive objects too.
    virtual float GetPreferredWidth() const { return MeasureWidth(m_Text); }
    virtual float GetPreferredHeight() const { return MeasureHeight(m_Text); }
    float GetPreferredSize(int axis) final { return axis == 0 ? GetPreferredWidth() : GetPreferredHeight(); }

    /// The generator's pixels to one of the rectangle's units.
    float GetPixelsPerUnit() const;
    TextSettings GetSettings(Vector2 extents) const;
    /// The layout of the last mesh.
    const TextGenerator& GetGenerator() const { return m_Generator; }

    Ref<Texture> GetMainTexture() const override;
    /// The glyphs have moved in their texture.
    void OnFontTextureRebuilt();

protected:
    void FillMesh(VertexBuilder& mesh) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The steps of `FillMesh`, for subclasses that show another text or treat the quads differently.
    /// Lays out into `GetGenerator()`. Font texture notices that this causes are ignored.
    const TextGenerator& Generate(std::string_view text, const TextSettings& settings);
    /// Adds the generator's quads in the rectangle's units, moved by the rounding offset.
    void AddGeneratedQuads(VertexBuilder& mesh) const;
    /// What puts the alignment's anchor on a whole pixel; zero unless the canvas is pixel perfect.
    Vector2 GetRoundingOffset() const;
    float MeasureWidth(std::string_view text) const;
    float MeasureHeight(std::string_view text) const;

    std::string m_Text;  // writing it marks nothing dirty

private:
    template <class T>
    void SetShape(T& field, const T& value) {
        if (!Change(field, value)) return;
        SetVerticesDirty();
        SetLayoutDirty();
    }

    Ref<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1;
    bool m_IsRichText = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_IsBestFit = false;
    int m_BestFitMinSize = 10;
    int m_BestFitMaxSize = 40;

    TextGenerator m_Generator;
    bool m_IsGenerating = false;
};

}  // namespace engine
