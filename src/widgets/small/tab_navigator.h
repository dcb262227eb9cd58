#pragma once

#include "platform/scene/common.h"
#include "platform/ui/controls/selectable.h"

/// One tab: its image shows whether it is selected, and its page is shown while it is.
class TabItem : public Component, public engine::SelectHandler {
public:
    static void Describe(Fields<TabItem>& fields);

    void BeSelect() const { Show(true); }
    void DeSelect() const { Show(false); }

    int index = 0;  // in its navigator

private:
    void OnCreate() override;
    void OnSelect(engine::EventData& event) override;
    void Show(bool isSelected) const;
    void Paint(bool isSelected) const;

    Color NormalColor = Color::White();
    Color SelectedColor = Color::White();
    Ref<GameObject> TabPage;
};

/// A row of tabs. There is one selection for all navigators together.
class TabNavigator : public Component {
public:
    static void Describe(Fields<TabNavigator>& fields);

    static void SetSelect(const Ref<GameObject>& go);
    static void DeSelectObject(const Ref<GameObject>& obj);
    /// -1 while nothing is selected.
    int getSelectedIndex() const;

    static Ref<GameObject> lastSelect;

private:
    void OnCreate() override;

    std::vector<Ref<engine::Selectable>> _Selectable;
    Ref<GameObject> FirstSelect;
};
