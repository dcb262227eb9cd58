#include "core/timers/timer_mgr.h"
#include "platform/scene/common.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

/// A marquee: every few seconds its next line moves in, and the one before moves out.
class UIAutoScrollText : public Component {
public:
    static void Describe(Fields<UIAutoScrollText>& fields) {
        fields.Add("chatText", &UIAutoScrollText::chatText)
            .Add("content", &UIAutoScrollText::content)
            .Add("bornPoint", &UIAutoScrollText::bornPoint)
            .Add("gonePoint", &UIAutoScrollText::gonePoint)
            .Add("tempText", &UIAutoScrollText::tempText)
            .Method("DoSomething", &UIAutoScrollText::DoSomething);
    }

    /// Shows a trial line; a button can call it.
    void DoSomething() { AddText("New tewtewetwetwet"); }

private:
    static constexpr float kSecondsPerLine = 3;
    static constexpr float kMoveSeconds = 1;
    static constexpr float kForever = -1;

    void OnFirstFrame() override {
        mTimeMgr.Wait(kSecondsPerLine, kForever, kSecondsPerLine, [this] { ShowNextLine(); });
    }

    void OnFrame() override { mTimeMgr.OnUpdate(Time::GetUnscaledDeltaTime()); }

    void ShowNextLine() {
        if (tempText.empty()) return;
        AddText(tempText[currentIndex]);
        currentIndex = (currentIndex + 1) % tempText.size();
    }

    void AddText(const std::string& contentText) {
        if (!chatText || !content || !bornPoint || !gonePoint) return;
        const Ref<GameObject> line = Instantiate(*chatText, content->transform());
        line->transform().SetPosition(bornPoint->transform().GetPosition());
        line->transform().SetLocalScale(Vector3::One());
        if (const Ref<Text> text = line->GetComponent<Text>()) text->SetText(contentText);
        line->SetActive(true);
        autoScroll(line);
    }

    // The goals are taken in the lines' parent, so that a line still reaches them when the whole panel moves while
    // it travels, as it does while a page is first laid out.
    void autoScroll(const Ref<GameObject>& line) {
        if (const Ref<GameObject> old = std::exchange(currentText, line)) {
            Tweens::LocalPosition(old->transform(), InContent(*gonePoint), kMoveSeconds)->OnCompleted([old] {
                Destroy(old);
            });
        }
        Tweens::LocalPosition(line->transform(), InContent(*chatText), kMoveSeconds);
    }

    Vector3 InContent(const GameObject& point) const {
        return content->transform().InverseTransformPoint(point.transform().GetPosition());
    }

    Ref<GameObject> chatText;  // the template of a line, at the place where lines rest
    Ref<GameObject> content;   // their parent
    Ref<GameObject> bornPoint;
    Ref<GameObject> gonePoint;
    std::vector<std::string> tempText;

    size_t currentIndex = 0;
    Ref<GameObject> currentText;
    GameBase::TimerMgr mTimeMgr;
};

const RegisterComponent<UIAutoScrollText> kUIAutoScrollTextType("UIAutoScrollText");

}  // namespace
