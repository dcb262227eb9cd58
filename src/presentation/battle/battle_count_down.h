#pragma once

#include "platform/scene/common.h"

/// Counts down to 0 in the text on its object, at each whole second of game time.
class BattleCountDown : public Component {
public:
    static void Describe(Fields<BattleCountDown>& fields);

    /// The next whole second shows `seconds`. So does the first frame, and any frame that ends a spell of inactivity.
    void SetStartTime(int seconds);

    int m_currentTime = 0;  // the last whole second seen
    int m_countNumber = 0;

private:
    void OnFrame() override;
};
