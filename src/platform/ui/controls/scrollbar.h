#pragma once

#include "platform/ui/controls/track_control.h"

namespace engine {

/// A handle of some length on a track. Its value and size are always within 0 to 1.
class Scrollbar : public TrackControl {
public:
    static void Describe(Fields<Scrollbar>& fields);

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    /// The share of the track that the handle covers.
    float GetSize() const { return m_Size; }
    void SetSize(float size);

    void OnFieldsChanged() override;

private:
    float GetHandleCenter() const override { return m_Value * (1 - m_Size) + m_Size / 2; }
    void MoveHandleCenter(float place) override;
    void ShowValue() override;

    float m_Value = 0;
    float m_Size = 0.2F;
};

}  // namespace engine
