/*
 * Lays out the skin's controls in three columns with Chinese, Thai, Vietnamese and deliberately
 * broken text, then shows them at three screen sizes. The fixture's constructor builds the whole
 * scene, and the test checks that no text is taller than its rectangle and saves a picture for
 * each size.
 */
#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/joystick.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/input_field.h"
#include "platform/ui/text/skin_test.h"
#include "support/render/render_test.h"

using namespace engine;

namespace {

// Horizontal centres of the columns, measured from the middle of the canvas.
constexpr float kColumns[] = {-400, 0, 400};
// Content height reserved for each story paragraph; the paragraphs themselves are placed 10 units
// closer together.
constexpr float kRowHeight = 130;

/// Every control of the skin, in every script.
class GalleryTest : public SkinTest {
protected:
    GalleryTest() {
        // The gallery has to fit on screens both wider and narrower than the usual shape, which
        // matching a single side would not ensure.
        canvas->gameObject().GetOrAddComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
        const auto panel = Add<RectTransform>("panel");
        // Leaves a border of 37 units at the sides and 30 above and below on a canvas of 1334 by
        // 750.
        panel->SetSizeDelta({1260, 690});
        Add<Button>("close_button", {-12, -12}, panel);
        Add<Text>("label", {-440, 295})->SetText("<size=32><b>Settings 设置</b></size>");
        AddSwitches(kColumns[0]);
        AddEntries(kColumns[1]);
        AddStory(kColumns[2]);
    }

    // Sets the first Text found below the control, so the skin object must contain one. The
    // control is returned so that a caller can go on to set its state.
    template <class Control>
    Ref<Control> AddLabelled(const std::string& name, Vector2 at, const std::string& label) {
        const auto control = Add<Control>(name, at);
        control->gameObject().template GetComponentInChildren<Text>()->SetText(label);
        return control;
    }

    // Shows the switches in differing states: one button is disabled, and one toggle is on while
    // the other is left as the skin has it.
    void AddSwitches(float x) {
        AddLabelled<Button>("button", {x - 60, 210}, "开始游戏");
        AddLabelled<Button>("button", {x - 60, 140}, "เริ่มเล่นเกม");
        AddLabelled<Button>("button", {x - 60, 70}, "Đăng nhập bằng tài khoản")->SetInteractable(false);
        AddLabelled<Toggle>("toggle", {x - 40, 0}, "背景音樂")->SetIsOn(true);
        AddLabelled<Toggle>("toggle", {x - 40, -50}, "Hiệu ứng");
        AddLabelled<Toggle>("radio_button", {x - 40, -100}, "ผู้เล่นอื่น")->SetIsOn(true);
        Add<Joystick>("joystick", {x - 70, -230});
    }

    void AddEntries(float x) {
        AddLabelled<InputField>("input_field", {x, 210}, "请输入账号");
        const auto password = Add<InputField>("input_field", {x, 140});
        password->SetInputType(InputType::Password);
        password->SetText("secret");
        const auto chat = Add<InputField>("input_field", {x, 70});
        chat->SetText("Xin chào 你好 😀👍🏽");
        // The field is left active with a selection, so that the picture also shows the highlight.
        // Offset 4 lies just behind "Xin ".
        chat->ActivateInputField();
        chat->SetSelectionAnchor(4);
        chat->SetSelectionFocus(8);
        Add<Slider>("slider", {x, 5})->SetValue(0.4F);
        Add<Slider>("progress_bar", {x, -40})->SetValue(0.7F);
        // Kept in a member because the test opens the list again for each screen size.
        dropdown = Add<Dropdown>("dropdown", {x, -100});
        dropdown->AddOptions({{"简体中文"}, {"繁體中文"}, {"ภาษาไทย"}, {"Tiếng Việt"}});
    }

    void AddStory(float x) {
        // The last entry combines a closing tag without an opening one, an unknown colour, a byte
        // that is not valid UTF-8 and a tag that is never closed. The space after \xFF matters: a
        // hex escape takes in every hex digit that follows, and the b of "bytes" is one.
        const char* paragraphs[] = {
            "欢迎来到<color=#ffd040>晨风镇</color>！这里的冒险者们正在等待你的加入，一起出发吧。",
            "歡迎來到<color=#7ddc8a>晨風鎮</color>！這裡的冒險者們正在等待你的加入，一起出發吧。",
            "ยินดีต้อนรับสู่หมู่บ้านริมน้ำ ที่นี่มีนักผจญภัยผู้ยิ่งใหญ่กำลังรอให้คุณเข้าร่วมอยู่ ปิ่นฟ้า",
            "Chào mừng đến với <b>Thị trấn Gió Sớm</b>! Những nhà thám hiểm <i>đang chờ</i> bạn ở đây.",
            "Broken </b> <color=nope>tags and \xFF bytes <i>are drawn as well as they can be, to the last line.",
        };
        const auto view = Add<ScrollRect>("scroll_view", {x, -40});
        view->rectTransform().SetSizeDelta({380, 556});
        // Five paragraphs make 650 units, more than the 556 of the view, so there is something to
        // scroll.
        view->content->SetSizeDelta({0, kRowHeight * std::size(paragraphs)});
        float top = 10;
        for (const char* paragraph : paragraphs) {
            const auto text = Add<Text>("label", {}, view->content);
            text->SetText(paragraph);
            // The width must be set before the preferred height is asked for, since that depends
            // on where the lines wrap.
            text->rectTransform().SetSizeDelta({330, 0});
            text->rectTransform().SetInsetAndSizeFromParentEdge(RectEdge::Top, top, text->GetPreferredHeight());
            // The tops are 10, 130, 250, 370 and 490, which leaves 160 units for the last
            // paragraph.
            top += kRowHeight - 10;
        }
    }

    Ref<Dropdown> dropdown;
};

TEST_F(GalleryTest, ShowsEveryTextWholeOnEveryScreen) {
    // The proportions are about 1.78, 2.17 and 1.33. The first element names its type because the
    // list's type is deduced from it.
    for (const PixelSize size : {PixelSize{1334, 750}, {1950, 900}, {1024, 768}}) {
        Screen::SetResolution(size.width, size.height);
        Step();
        dropdown->Show();
        RunFor(0.3);
        for (const Ref<Text>& text : canvas->gameObject().GetComponentsInChildren<Text>()) {
            // An empty text may have no lines, and front() needs at least one.
            if (!text->IsEnabled() || text->GetText().empty()) continue;
            const TextGenerator& layout = text->GetGenerator();
            const float height = layout.GetLines().size() * layout.GetLines().front().height;
            // The line heights are in pixels and the rectangle in units, hence the division. Four
            // units of overhang are tolerated.
            EXPECT_LE(height / text->GetPixelsPerUnit(), text->rectTransform().GetRect().height + 4) << text->GetText();
        }

        const Bitmap screen = Capture();
        SaveFrame(screen, Format("Controls{0}", size.width));
        // Sampled to the left of the centre, away from the middle of the label, to find the
        // button's own colour.
        const Vector2 inButton = CenterOf("button(Clone)") - Vector2(60, 0);
        EXPECT_THAT(screen.At(inButton.x, inButton.y), IsColor(*Color::Parse("#3478e0"))) << size.width;
    }
}

}  // namespace
