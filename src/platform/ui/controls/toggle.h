#pragma once

#include "platform/ui/controls/selectable.h"
#include "platform/ui/controls/toggle_group.h"

namespace engine {

/// A control that each click turns on or off. Its mark, a graphic, shows while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_IsOn; }
    /// The last one on in a group stays on, unless the group allows otherwise.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { Store(isOn); }
    Ref<Graphic> GetGraphic() const { return m_Mark; }
    void SetGraphic(Ref<Graphic> mark);
    Ref<ToggleGroup> GetGroup() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData&) override { Flip(); }
    void OnFieldsChanged() override;

    Signal<bool> ValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Flip();
    /// Returns whether the state changed.
    bool Store(bool isOn);
    void JoinGroup();
    void ShowMark(float seconds);

    bool m_IsOn = false;
    Ref<Graphic> m_Mark;
    Ref<ToggleGroup> m_Group;
};

}  // namespace engine
