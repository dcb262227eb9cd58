#pragma once

#include "platform/base/format.h"

/// An arc, in degrees.
class AngleBounds {
public:
    AngleBounds() = default;
    AngleBounds(float min, float max) { SetMinMax(min, max); }

    float min() const { return m_min; }
    float max() const { return m_max; }
    /// Half the size.
    float extents() const { return m_extents; }
    float size() const { return 2 * m_extents; }
    float center() const { return m_min + m_extents; }

    void SetMinMax(float min, float max) {
        m_min = min;
        m_max = max;
        m_extents = (max - min) / 2;
    }
    /// These two move the arc and keep its size.
    void SetMin(float min) { SetMinMax(min, min + size()); }
    void SetMax(float max) { SetMinMax(max - size(), max); }
    /// These two leave the ends where they are.
    void SetExtents(float extents) { m_extents = extents; }
    void SetSize(float size) { m_extents = size / 2; }

    std::string ToString() const {
        return engine::Format("AngleBounds: center[{0}],extents[{1}],min[{2}],max[{3}]", center(), m_extents, m_min,
                              m_max);
    }

private:
    float m_min = 0;
    float m_max = 0;
    float m_extents = 0;
};
