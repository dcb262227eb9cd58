/*
 * While `AutoStart` is set, takes each frame's time off `LeftTime` and writes the rest as minutes
 * and seconds, until nothing is left.
 */
#include "platform/scene/common.h"
#include "platform/ui/text/text.h"

namespace {

/// Counts down, in game time, in the text beside it.
class UITimer : public Component {
public:
    static void Describe(Fields<UITimer>& fields) {
        fields.Add("LeftTime", &UITimer::LeftTime).Add("AutoStart", &UITimer::AutoStart);
    }

private:
    static constexpr int kMinute = 60;

    void OnCreate() override { _text = GetComponent<engine::Text>(); }

    void OnFrame() override {
        if (!AutoStart || LeftTime <= 0 || !_text) return;
        LeftTime -= Time::GetDeltaTime();
        // The last step can go below zero and is shown as 0. A `LeftTime` of 125.7 becomes 125 and
        // reads "02 : 05".
        const int seconds = Mathf::FloorToInt(std::max(LeftTime, 0.0F));
        _text->SetText(Format("{0:00} : {1:00}", seconds / kMinute, seconds % kMinute));
    }

    float LeftTime = 0;  // seconds
    bool AutoStart = false;
    Ref<engine::Text> _text;
};

const RegisterComponent<UITimer> kUITimerType("UITimer");

}  // namespace
