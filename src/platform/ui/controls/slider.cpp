/*
 * Keeps a number within two bounds and shows it through the anchors of a fill and a handle. The
 * setters for the value, the bounds and the whole-number mode all end in Limit and then ShowValue,
 * so the stored value fits the current settings. Pointer input arrives from TrackControl as a
 * fraction and takes the same path.
 */
#include "platform/ui/controls/slider.h"

namespace engine {
namespace {

const RegisterComponent<Slider> kSliderType("Slider");

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Include<TrackControl>()
        .Add("fillRect", &Slider::m_Fill)
        .Add("minValue", &Slider::m_Min)
        .Add("maxValue", &Slider::m_Max)
        .Add("wholeNumbers", &Slider::m_HasWholeNumbers)
        .Add("value", &Slider::m_Value);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compares the limited value: at 1 in a range of 0 to 1, setting 5 stores 1 again and fires
    // nothing.
    if (m_Value != before) ValueChanged.Fire(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_Value = Limit(value);
    ShowValue();
}

void Slider::SetMinValue(float value) {
    if (std::isfinite(value)) m_Min = value;
    // Setting the value again moves it into the new range: 2 with a new minimum of 5 becomes 5,
    // and listeners hear of it.
    SetValue(m_Value);
}

void Slider::SetMaxValue(float value) {
    if (std::isfinite(value)) m_Max = value;
    SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool hasWholeNumbers) {
    m_HasWholeNumbers = hasWholeNumbers;
    SetValue(m_Value);
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    m_Fill = fill;
    ShowValue();
}

void Slider::OnFieldsChanged() {
    // Limited first, because the base call may show the value. Listeners are not told.
    m_Value = Limit(m_Value);
    TrackControl::OnFieldsChanged();
}

void Slider::ShowValue() {
    const float place = GetNormalizedValue();
    if (m_Fill) {
        const Ref<Image> image = m_Fill->GetComponent<Image>();
        const bool fillsItself = image && image->GetImageType() == ImageType::Filled;
        if (fillsItself) image->SetFillAmount(place);
        // At 3 in a range of 0 to 10, a plain fill ends at 0.3 of its parent, while a filled image
        // covers the parent and has a fill amount of 0.3.
        Span(*m_Fill, 0, fillsItself ? 1 : place);
    }
    if (const Ref<RectTransform> handle = GetHandleRect()) Span(*handle, place, place);
}

RectTransform& Slider::GetTrack() const {
    RectTransform* fillArea = m_Fill && !GetHandleRect() ? m_Fill->GetParentRect() : nullptr;
    return fillArea ? *fillArea : TrackControl::GetTrack();
}

float Slider::Limit(float value) const {
    if (std::isnan(value)) return m_Min;  // as from a progress of 0 out of 0
    const float clamped = Mathf::Clamp(value, m_Min, m_Max);
    return m_HasWholeNumbers ? Mathf::Round(clamped) : clamped;
}

}  // namespace engine
