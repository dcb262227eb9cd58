#include "platform/base/utf16.h"
#include "platform/scene/common.h"
#include "platform/text/regex.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

/// Writes the alpha of the rich text beside it into its colour tags, which would otherwise stay opaque as it fades.
class TextAlphaAdapter : public Component {
    static constexpr size_t kOpaqueTagLength = std::string_view("color=#rrggbb").size();

    // A text set before this starts is brought in step at once, not at its next change.
    void OnFirstFrame() override {
        text = GetComponent<Text>();
        if (!text || !text->IsRichText()) return;
        Listen();
        DirtyVertices();
    }

    void OnEnabled() override {
        if (m_Listener.IsConnected()) DirtyVertices();
    }

    void Listen() {
        m_Listener = text->VerticesDirtied.Connect([this] { DirtyVertices(); });
    }

    void DirtyVertices() {
        static const Regex regex("(color=#[a-f0-9]{6,8})", Regex::Option::IgnoreCase);
        if (!text) return;
        const std::u16string original = ToUtf16(text->GetText());
        std::u16string rewritten;
        int copied = 0;
        for (const Regex::Match& match : regex.Matches(original)) {
            rewritten.append(original, copied, match[0].start - copied).append(ConvertToHex(match[0].text));
            copied = match[0].End();
        }
        if (copied == 0) return;
        m_Listener.Disconnect();
        text->SetText(ToUtf8(rewritten.append(original, copied)));
        if (text) Listen();
    }

    std::u16string ConvertToHex(std::u16string_view tag) const {
        const int alpha = Mathf::TruncateToInt(Mathf::Clamp01(text->GetColor().a) * 255);
        const std::string color = ToUtf8(tag.substr(0, kOpaqueTagLength));
        if (alpha > 254) return ToUtf16(Format("{0}ff", color));
        const std::string digits = Format("{0:x}", alpha);
        return ToUtf16(alpha < 16 ? Format("{0}0{1}", color, digits) : color + digits);
    }

    Ref<Text> text;
    ScopedConnection m_Listener;
};

const RegisterComponent<TextAlphaAdapter> kTextAlphaAdapterType("TextAlphaAdapter");

}  // namespace
