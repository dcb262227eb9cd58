#pragma once

#include "platform/ui/controls/track_control.h"

namespace engine {

/// Chooses or shows a number in a range, with a fill, a handle or both.
class Slider : public TrackControl {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float GetNormalizedValue() const { return Mathf::InverseLerp(m_Min, m_Max, m_Value); }
    void SetNormalizedValue(float fraction) { SetValue(Mathf::Lerp(m_Min, m_Max, fraction)); }

    float GetMinValue() const { return m_Min; }
    void SetMinValue(float value);
    float GetMaxValue() const { return m_Max; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return m_HasWholeNumbers; }
    void SetWholeNumbers(bool hasWholeNumbers);
    /// It is stretched over its parent as far as the value goes; a filled image is filled instead.
    Ref<RectTransform> GetFillRect() const { return m_Fill; }
    void SetFillRect(Ref<RectTransform> fill);

    void OnFieldsChanged() override;

private:
    float GetHandleCenter() const override { return GetNormalizedValue(); }
    void MoveHandleCenter(float place) override { SetNormalizedValue(place); }
    void ShowValue() override;
    RectTransform& GetTrack() const override;

    float Limit(float value) const;

    Ref<RectTransform> m_Fill;
    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_HasWholeNumbers = false;
};

}  // namespace engine
