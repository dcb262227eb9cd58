/*
 * Chooses the font size before the mesh is built: it starts at the largest allowed size and steps
 * down by one, laying the text out at each step, until every line fits the height or the smallest
 * size is reached.
 */
#include "widgets/texts/shrink_text.h"

#include "platform/base/utf16.h"
#include "platform/scene/common.h"
#include "platform/text/layout/text_layout.h"

using namespace engine;

namespace {

const RegisterComponent<ShrinkText> kShrinkTextType("ShrinkText");

constexpr int kLargestFontSize = 300;

/// It only measures, so the sizes that are tried stay out of the glyph atlas.
bool ShowsWhole(std::u16string_view text, const TextSettings& settings) {
    if (settings.verticalOverflow == VerticalWrapMode::Overflow) return true;
    const TextLayout layout(text, settings, settings.fontSize);
    return layout.CountLinesWithin(settings.extents.y * settings.scaleFactor) == std::ssize(layout.GetLines());
}

}  // namespace

void ShrinkText::FillMesh(VertexBuilder& mesh) {
    Generate(m_Text, _UseFitSettings());
    AddGeneratedQuads(mesh);
}

TextSettings ShrinkText::_UseFitSettings() const {
    TextSettings settings = GetSettings(rectTransform().GetRect().Size());
    // Cleared in the copy that is returned, so that the size found here is not fitted a second
    // time.
    if (!std::exchange(settings.bestFit, false)) return settings;
    const std::u16string text = ToUtf16(m_Text);
    const int smallest = std::max(settings.bestFitMinSize, 1);
    // Bounds of 10 and 500 start the search at 300. With a minimum of 20 and a maximum of 10 the
    // minimum wins, and 20 is used without measuring.
    settings.fontSize = std::max(std::min(settings.bestFitMaxSize, kLargestFontSize), smallest);
    while (settings.fontSize > smallest && !ShowsWhole(text, settings)) --settings.fontSize;
    return settings;
}
