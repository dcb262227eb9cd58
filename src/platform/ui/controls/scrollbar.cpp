/*
 * Converts between a value and the place of a handle whose size takes up part of the track.
 * Setters limit their input to 0 to 1 and redraw on change, and a changed value also fires
 * `ValueChanged`.
 */
#include "platform/ui/controls/scrollbar.h"

namespace engine {
namespace {

const RegisterComponent<Scrollbar> kScrollbarType("Scrollbar");

float Fraction(float value) {
    return std::isnan(value) ? 0 : Mathf::Clamp01(value);
}

}  // namespace

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Include<TrackControl>().Add("value", &Scrollbar::m_Value).Add("size", &Scrollbar::m_Size);
}

void Scrollbar::SetValue(float value) {
    if (!Change(m_Value, Fraction(value))) return;
    ShowValue();
    ValueChanged.Fire(m_Value);
}

void Scrollbar::SetSize(float size) {
    if (Change(m_Size, Fraction(size))) ShowValue();
}

void Scrollbar::OnFieldsChanged() {
    m_Value = Fraction(m_Value);
    m_Size = Fraction(m_Size);
    TrackControl::OnFieldsChanged();
}

void Scrollbar::MoveHandleCenter(float place) {
    // A handle of size 0.2 centred at 0.3 gives (0.3 - 0.1) / 0.8 = 0.25. A full-size handle has
    // no room to move, and would divide by zero.
    if (m_Size < 1) SetValue((place - m_Size / 2) / (1 - m_Size));
}

void Scrollbar::ShowValue() {
    const float start = m_Value * (1 - m_Size);
    if (const Ref<RectTransform> handle = GetHandleRect()) Span(*handle, start, start + m_Size);
}

}  // namespace engine
