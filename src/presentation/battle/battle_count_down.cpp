/*
 * Takes one off a count at each new whole second and writes it to the text.
 */
#include "presentation/battle/battle_count_down.h"

#include "platform/ui/text/text.h"

namespace {

const RegisterComponent<BattleCountDown> kType("BattleCountDown");

}  // namespace

void BattleCountDown::Describe(Fields<BattleCountDown>& fields) {
    fields.Add("m_currentTime", &BattleCountDown::m_currentTime).Add("m_countNumber", &BattleCountDown::m_countNumber);
}

void BattleCountDown::SetStartTime(int seconds) {
    // The next step takes the extra one off: 3 is stored as 4 and then falls to 3.
    m_countNumber = Mathf::TruncateToInt(seconds + 1.0);
}

void BattleCountDown::OnFrame() {
    const int second = Mathf::CeilToInt(Time::GetFixedTime());
    // However far the time has jumped, one is taken off.
    if (m_currentTime < second) m_countNumber = Mathf::TruncateToInt(m_countNumber - 1.0);
    m_currentTime = second;

    const auto text = GetComponent<engine::Text>();
    if (text && m_countNumber >= 0) text->SetText(std::to_string(m_countNumber));
}
