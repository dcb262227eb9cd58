#pragma once

#include "platform/scene/common.h"

/// Lines its active children up at fixed steps, so that a hand of cards closes its gaps.
class SmoothTranslateSortObj : public Component {
public:
    static void Describe(Fields<SmoothTranslateSortObj>& fields);

    void SmoothTranslateSort(bool _bIsImmidiateSort) const;

private:
    float m_cardWidth = 148;
    float m_cardOffset = -640;  // the x of the first
};
