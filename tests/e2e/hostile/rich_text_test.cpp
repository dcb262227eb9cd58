/*
 * Puts random mixtures of sound and broken markup into three text components in turn, and checks
 * after a frame that the preferred size is finite. One component takes all the rounds of a test,
 * so whatever it keeps from one text meets the next. The scene is drawn once, after the last
 * round.
 */
#include "e2e/hostile/hostile_test.h"
#include "e2e/hostile/mutator.h"
#include "platform/scene/component_type.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

constexpr int kRounds = 300;
// `Below` excludes its bound, so a text has 0 to 11 pieces.
constexpr size_t kMostPieces = 12;

// The zero byte has its length spelled out, since a string_view built from a plain literal would
// stop at it and be empty.
constexpr std::string_view kPieces[] = {
    // Sound
    "<b>",
    "</b>",
    "<i>",
    "</i>",
    "<color=#ff000080>",
    "<color=red>",
    "</color>",
    "<size=30>",
    "</size>",
    "<a href=link>",
    "</a>",
    "<quad name=1 size=20 width=1 />",
    "[ok]",
    "word ",
    "中文，",
    "ภาษาไทย",
    "مرحبا",
    "😀",
    "e\u0301",
    "\n",
    "\t",
    // Not so
    "<",
    ">",
    "[",
    "<size=0>",
    "<size=-5>",
    "<size=2147483647>",
    "<size=1e39>",
    "<size=nan>",
    "<color=#>",
    "<a href=>",
    "<quad />",
    "<quad name=x size=99999999999 width=99999999999% />",
    "<quad name=- size=0 width=.0 />",
    "\xED\xA0\x80",
    "\xF0\x9F",
    "\xFF",
    {"\0", 1},
    "\r",
    "\u200D"};

class HostileRichText : public HostileTest, public testing::WithParamInterface<const char*> {
protected:
    std::string NextText() {
        std::string text;
        for (size_t left = mutator.Below(kMostPieces); left > 0; --left) text += mutator.Pick(kPieces);
        // Byte damage, in one text of three, can split a tag or a multi-byte character, which
        // joining whole pieces does not.
        return mutator.Below(3) == 0 ? ToText(mutator.MutateBytes(ToBytes(text))) : text;
    }

    Mutator mutator{Seed()};
};

TEST_P(HostileRichText, AnyMarkupIsLaidOut) {
    Boot();
    const auto canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    const auto label = Make(R"({"RectTransform": {"size": [120, 60]}})", &canvas->transform());
    const auto text = label->AddComponent(*ComponentType::Find(GetParam())).As<Text>();
    for (int round = 0; round < kRounds; ++round) {
        const std::string markup = NextText();
        // Recorded before the text is set, so that a crash can be traced to it.
        Attempt::Begin(testing::PrintToString(markup));
        text->SetBestFit(mutator.Below(4) == 0);
        text->SetVerticalOverflow(mutator.Below(2) == 0 ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow);
        text->SetText(markup);
        Step();
        // The sum is enough to test both, since an infinity or NaN in either leaves it not finite.
        EXPECT_TRUE(std::isfinite(text->GetPreferredWidth() + text->GetPreferredHeight())) << Attempt::Last();
    }
    Draw();
}

INSTANTIATE_TEST_SUITE_P(Component, HostileRichText, testing::Values("Text", "TextPic", "EmojiText"),
                         [](const auto& info) { return info.param; });

}  // namespace
