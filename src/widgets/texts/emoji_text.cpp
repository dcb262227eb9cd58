/*
 * Draws emoji by reshaping the quads that the layout has already made for a token's characters.
 * FindEmojis looks for known tokens in `m_OutputText`, and PlacePictures turns the quad of each
 * "[" into a square and flattens those of the token's other units. The unit index links text,
 * layout and vertices, so quads are moved but not added or removed.
 */
#include "widgets/texts/emoji_text.h"

#include "platform/base/utf16.h"
#include "platform/text/regex.h"

using namespace engine;

namespace {

const RegisterComponent<EmojiText> kEmojiTextType("EmojiText");

// Half a texel of a 32-texel emoji, which keeps its neighbours in the atlas from bleeding in.
constexpr float kInset = 0.03125F * 0.5F;

}  // namespace

void EmojiText::Describe(Fields<EmojiText>& fields) {
    fields.Include<Text>().Add("IsHandleHref", &EmojiText::IsHandleHref);
}

void EmojiText::SetHandlesLinks(bool handles) {
    // The output text depends on this flag, since link tags are stripped only while links are
    // handled.
    if (Change(IsHandleHref, handles)) SetAllDirty();
}

std::unordered_map<int, EmojiInfo> EmojiText::FindEmojis() const {
    static const Regex kToken(R"(\[[a-z0-9A-Z]+\])");
    std::unordered_map<int, EmojiInfo> emojis;
    if (!IsRichText()) return emojis;
    const std::u16string text = ToUtf16(m_OutputText);
    for (const Regex::Match& match : kToken.Matches(text)) {
        const EmojiConfigUtils::Table& table = EmojiConfigUtils::EmojiIndex();
        const auto entry = table.find(ToUtf8(match[0].text));
        if (entry == table.end()) continue;
        // The table's entry is copied here, so setting `len` does not touch the shared table.
        EmojiInfo& emoji = emojis[match[0].start] = entry->second;
        emoji.len = match[0].Length();
    }
    return emojis;
}

void EmojiText::MakePicture(std::span<UiVertex> quad, const EmojiInfo& emoji) {
    // The glyph quad's height becomes the picture's width too, measured from the left edge.
    const float side = quad[kTopLeft].position.y - quad[kBottomLeft].position.y;
    quad[kTopRight].position.x = quad[kTopLeft].position.x + side;
    quad[kBottomRight].position.x = quad[kTopRight].position.x;

    // With a size of 0.5 the inset is 0.0078125 on each side, and the sampled square is 0.484375
    // wide.
    const Vector2 inset = Vector2::One() * (emoji.size * kInset);
    const Rect square(Vector2(emoji.x, emoji.y) + inset, Vector2::One() * emoji.size - inset * 2);
    quad[kTopLeft].uv1 = {square.x, square.YMax()};
    quad[kTopRight].uv1 = square.Max();
    quad[kBottomRight].uv1 = {square.XMax(), square.y};
    quad[kBottomLeft].uv1 = square.Min();
}

// The rest of a token shrinks to nothing, and what follows it on its line moves left to close the gap.
void EmojiText::PlacePictures(std::span<UiVertex> vertices) {
    const auto emojis = FindEmojis();
    if (emojis.empty()) return;
    int line = 0;
    int tokenEnd = 0;
    float shift = 0;
    float closedAt = 0;  // where the text goes on after the token
    for (int unit = 0; unit < GetGenerator().GetVisibleCount(); ++unit) {
        const auto quad = vertices.subspan(unit * kCorners, kCorners);
        // A shift holds for one line only. `closedAt` starts at the line's left edge, so the rest
        // of a token that wrapped closes up there.
        if (Change(line, GetGenerator().LineOf(unit))) {
            shift = 0;
            closedAt = quad[kTopLeft].position.x;
        }
        if (unit < tokenEnd) {
            // The shift is set anew rather than added to, because this edge is still unmoved while
            // `closedAt` already includes earlier shifts. If a token spans 0 to 40 and its picture
            // ends at 24, the shift ends as 16 and a glyph at 40 moves to 24.
            shift = quad[kTopRight].position.x - closedAt;
            for (UiVertex& vertex : quad) vertex.position.x = closedAt;
            continue;
        }
        // This comes before MakePicture, so that the picture and `closedAt` start from the final
        // place.
        for (UiVertex& vertex : quad) vertex.position.x -= shift;
        if (const auto emoji = emojis.find(unit); emoji != emojis.end()) {
            MakePicture(quad, emoji->second);
            tokenEnd = unit + emoji->second.len;
            closedAt = quad[kTopRight].position.x;
        }
    }
}

void EmojiText::OnLinkClicked(const std::string& name, Rect, const PointerEventData&) {
    HrefClickAction.TryCall(name);
}
