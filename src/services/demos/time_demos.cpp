/*
 * Two small components around game time: World turns a text into the time scale, and Clock draws
 * the current time every frame.
 */
#include "platform/base/strings.h"
#include "platform/scene/common.h"
#include "platform/ui/debug/immediate_gui.h"

namespace {

/// Lets a control that content has wired up set the time scale.
class World : public Component {
public:
    // Registers the private method by name, which is how content can reach it.
    static void Describe(Fields<World>& fields) { fields.Method("ChangeTime", &World::ChangeTime); }

private:
    void ChangeTime(const std::string& speed) {
        // Text that does not parse throws before SetTimeScale, so the scale in force stays; "0.5"
        // passes 0.5 on.
        const std::optional<double> scale = engine::ParseDouble(speed);
        if (!scale) throw Error("\"{0}\" is no time scale", speed);
        Time::SetTimeScale(static_cast<float>(*scale));
    }
};

/// Shows the game time.
class Clock : public Component {
public:
    static void Describe(Fields<Clock>& fields) { fields.Add("m_Position", &Clock::m_Position); }

private:
    void OnFrame() override { engine::Gui::Label(m_Position, Format("{0:F}", Time::GetTime()), m_Style); }

    Rect m_Position{10, 10, 300, 50};
    engine::GuiStyle m_Style{30, Color::Cyan()};
};

const RegisterComponent<World> kWorldType("World");
const RegisterComponent<Clock> kClockType("Clock");

}  // namespace
