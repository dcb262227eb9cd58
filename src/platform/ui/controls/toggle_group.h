#pragma once

#include "platform/ui/ui_component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its active toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// None when all are off.
    Ref<Toggle> GetActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(GetActiveToggle()); }
    void SetAllTogglesOff();

    /// Whether the one that is on can be turned off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    bool MustStayOn(const Toggle& toggle) const;
    void TurnOffOthers(const Toggle* kept);

    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine
