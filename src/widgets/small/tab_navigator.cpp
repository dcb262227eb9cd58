/*
 * Switches tabs through one static selection, lastSelect. Selecting a TabItem leads to SetSelect,
 * which paints the old tab as normal and hides its page, then does the reverse for the new one.
 * Objects without a TabItem can be selected too, but have no page to show.
 */
#include "widgets/small/tab_navigator.h"

Ref<GameObject> TabNavigator::lastSelect;

namespace {

const RegisterComponent<TabItem> kTabItemType("TabItem");
const RegisterComponent<TabNavigator> kTabNavigatorType("TabNavigator");
const engine::ClassState kTabState(TabNavigator::lastSelect);

Ref<TabItem> ItemOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<TabItem>() : nullptr;
}

}  // namespace

void TabItem::Describe(Fields<TabItem>& fields) {
    fields.Add("NormalColor", &TabItem::NormalColor)
        .Add("SelectedColor", &TabItem::SelectedColor)
        .Add("TabPage", &TabItem::TabPage);
}

void TabItem::OnCreate() {
    Paint(TabNavigator::lastSelect == &gameObject());  // its navigator may have woken first
}

void TabItem::OnSelect(engine::EventData&) {
    TabNavigator::SetSelect(gameObject());
}

void TabItem::Show(bool isSelected) const {
    Paint(isSelected);
    if (TabPage) TabPage->SetActive(isSelected);
}

void TabItem::Paint(bool isSelected) const {
    if (const auto image = GetComponent<engine::Graphic>()) image->SetColor(isSelected ? SelectedColor : NormalColor);
}

void TabNavigator::Describe(Fields<TabNavigator>& fields) {
    fields.Add("_Selectable", &TabNavigator::_Selectable).Add("FirstSelect", &TabNavigator::FirstSelect);
}

void TabNavigator::OnCreate() {
    // Set directly, because SetSelect would return early if this object were already selected, and
    // its page would not be shown.
    lastSelect = FirstSelect;
    if (const Ref<TabItem> first = ItemOf(FirstSelect)) first->BeSelect();
    for (int place = 0; place < std::ssize(_Selectable); ++place) {
        const Ref<TabItem> item = _Selectable[place] ? _Selectable[place]->GetComponent<TabItem>() : nullptr;
        // Empty entries keep their place: a tab, a gap and a tab get 0 and 2.
        if (item) item->index = place;
    }
}

void TabNavigator::SetSelect(const Ref<GameObject>& go) {
    if (go == lastSelect) return;
    // The new selection is stored before the old page is hidden, so code that reacts to the hiding
    // already sees it.
    DeSelectObject(std::exchange(lastSelect, go));
    if (const Ref<TabItem> item = ItemOf(go)) item->BeSelect();
}

void TabNavigator::DeSelectObject(const Ref<GameObject>& obj) {
    if (const Ref<TabItem> item = ItemOf(obj)) item->DeSelect();
}

int TabNavigator::getSelectedIndex() const {
    const Ref<TabItem> item = ItemOf(lastSelect);
    return item ? item->index : -1;
}
