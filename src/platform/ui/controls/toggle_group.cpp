/*
 * Holds the toggles that have joined and turns the rest off when one goes on. A disabled group
 * neither holds a toggle on nor turns any off.
 */
#include "platform/ui/controls/toggle_group.h"

#include "platform/ui/controls/toggle.h"

namespace engine {
namespace {

const RegisterComponent<ToggleGroup> kToggleGroupType("ToggleGroup");

}  // namespace

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::GetActiveToggle() const {
    const auto active = std::ranges::find_if(m_Toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return active == m_Toggles.end() ? nullptr : *active;
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this, MustStayOn would refuse to let the last toggle go off.
    const bool allowed = std::exchange(allowSwitchOff, true);
    TurnOffOthers(nullptr);
    allowSwitchOff = allowed;
}

void ToggleGroup::Add(Toggle& toggle) {
    m_Toggles.push_back(toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase(m_Toggles, &toggle);
}

bool ToggleGroup::MustStayOn(const Toggle& toggle) const {
    // With A on and B off, A must stay on. Once B is on too, A may go off.
    const auto isAnotherOn = [&](const Ref<Toggle>& other) { return other != &toggle && other->IsOn(); };
    return !allowSwitchOff && IsEnabled() && std::ranges::none_of(m_Toggles, isAnotherOn);
}

void ToggleGroup::TurnOffOthers(const Toggle* kept) {
    if (!IsEnabled()) return;
    // Walks a copy, because listeners may enable, disable or regroup toggles and so change the
    // list.
    for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
        if (kept && !kept->IsOn()) return;  // a listener has turned yet another one on
        if (toggle && toggle != kept) toggle->SetIsOn(false);
    }
}

}  // namespace engine
