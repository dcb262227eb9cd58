/*
 * Flips an on/off state on a left click or submit, fades a mark to match and keeps the state in
 * step with a group. Changes go through Store, which may refuse them. The group counts only while
 * the toggle is active and enabled.
 */
#include "platform/ui/controls/toggle.h"

namespace engine {
namespace {

const RegisterComponent<Toggle> kToggleType("Toggle");

constexpr float kMarkFadeSeconds = 0.1F;

}  // namespace

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Include<Selectable>()
        .Add("isOn", &Toggle::m_IsOn)
        .Add("graphic", &Toggle::m_Mark)
        .Add("group", &Toggle::m_Group);
}

void Toggle::SetIsOn(bool isOn) {
    if (Store(isOn)) ValueChanged.Fire(isOn);
}

bool Toggle::Store(bool isOn) {
    const bool isGrouped = m_Group && IsActiveAndEnabled();
    if (isOn == m_IsOn || (!isOn && isGrouped && m_Group->MustStayOn(*this))) return false;
    // Set before the others are turned off: each of them asks MustStayOn, which may let it go only
    // because this one already counts as on.
    m_IsOn = isOn;
    ShowMark(kMarkFadeSeconds);
    // The others go through SetIsOn, so their listeners run before this toggle's own, and even
    // when this one changes without notifying.
    if (isOn && isGrouped) m_Group->TurnOffOthers(this);
    return m_IsOn == isOn;  // the others' listeners may have chosen differently
}

void Toggle::SetGraphic(Ref<Graphic> mark) {
    m_Mark = mark;
    ShowMark(0);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_Group) m_Group->Remove(*this);
    m_Group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left) Flip();
}

void Toggle::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowMark(0);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    JoinGroup();
    ShowMark(0);
}

void Toggle::OnDisabled() {
    if (m_Group) m_Group->Remove(*this);
    Selectable::OnDisabled();
}

void Toggle::Flip() {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::JoinGroup() {
    if (!m_Group) return;
    m_Group->Add(*this);
    // A toggle that is already on when it joins wins over the one that was on.
    if (m_IsOn) m_Group->TurnOffOthers(this);
}

void Toggle::ShowMark(float seconds) {
    if (m_Mark) m_Mark->CrossFadeAlpha(m_IsOn ? 1 : 0, seconds);
}

}  // namespace engine
