/*
 * Shows the chosen option in a caption and, when opened, a list copied from a template. Show lifts
 * the list above the UI, fills it with a toggle per option, moves it if it would leave the screen,
 * and puts an invisible blocker beneath it. Choosing an option or clicking the blocker ends in
 * Hide, which removes both.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/base/error.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/rect/rect_utility.h"

namespace engine {
namespace {

const RegisterComponent<Dropdown> kDropdownType("Dropdown");

constexpr int kListOrder = 30000;

/// Draws the object over the rest of the UI, outside any mask.
void Lift(GameObject& object, const Canvas& below, int order) {
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(below.GetSortingLayerName());
    canvas->SetSortingOrder(order);
    object.GetOrAddComponent<GraphicRaycaster>();
}

void Dismiss(Ref<GameObject> object) {
    Destroy(object);
    // Deactivating takes the object out of sight and reach at once, should it outlive the call to
    // Destroy.
    if (object) object->SetActive(false);
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Include<Selectable>()
        .Add("options", &Dropdown::m_Options)
        .Add("value", &Dropdown::m_Value)
        .Add("captionText", &Dropdown::m_Caption)
        .Add("template", &Dropdown::listTemplate);
}

void Dropdown::SetValue(int index) {
    // Without options the last index is 0 rather than -1, since clamp needs ordered bounds. With
    // three options, 7 becomes 2.
    const int last = std::max(static_cast<int>(m_Options.size()) - 1, 0);
    if (!Change(m_Value, std::clamp(index, 0, last))) return;
    ShowCaption();
    ValueChanged.Fire(m_Value);
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    ShowCaption();
}

void Dropdown::ClearOptions() {
    // The list's items hold indices into the options, so it must close before they go.
    Hide();
    m_Options.clear();
    m_Value = 0;
    ShowCaption();
}

void Dropdown::SetCaptionText(Ref<Text> caption) {
    m_Caption = caption;
    ShowCaption();
}

void Dropdown::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowCaption();
}

void Dropdown::ShowCaption() {
    // The value may come straight from the fields, where nothing has clamped it to the options.
    const bool hasOption = m_Value >= 0 && m_Value < std::ssize(m_Options);
    if (m_Caption) m_Caption->SetText(hasOption ? m_Options[m_Value].text : "");
}

void Dropdown::Show() {
    const Canvas* canvas = Canvas::Above(transform());
    if (IsOpen() || !IsInteractable() || !canvas || m_Options.empty()) return;
    if (!listTemplate || !listTemplate->gameObject().GetComponentInChildren<Toggle>()) {
        throw Error("the drop-down {0} needs a template with a toggle in it", gameObject().GetPath());
    }

    // Sharing the template's parent lets the copy keep its place relative to the drop-down.
    m_List = Instantiate(listTemplate->gameObject(), listTemplate->GetParent());
    m_List->SetName("List");
    m_List->SetActive(true);
    Lift(*m_List, *canvas, kListOrder);
    RectTransform& list = RectTransform::Of(*m_List);
    FillList(list, *m_List->GetComponentInChildren<Toggle>());
    KeepOnScreen(list, *canvas);
    AddBlocker(*canvas);
}

void Dropdown::FillList(RectTransform& list, Toggle& firstItem) {
    RectTransform& content = RectTransform::Of(firstItem.transform().GetParent()->gameObject());
    const int count = static_cast<int>(m_Options.size());
    const float itemHeight = firstItem.rectTransform().GetRect().height;
    // What the content has beyond one item is kept as padding, half of it above the items. With a
    // content of 28 and items of 20, the padding is 8, items start at 4, 24 and 44, and three
    // options need 68.
    const float padding = content.GetRect().height - itemHeight;
    for (int index = 0; index < count; ++index) {
        const Ref<Toggle> item = Instantiate(firstItem.gameObject(), content)->GetComponent<Toggle>();
        item->rectTransform().SetInsetAndSizeFromParentEdge(RectEdge::Top, padding / 2 + index * itemHeight,
                                                            itemHeight);
        SetUpItem(*item, index);
    }
    // Switched off after the copying, or the copies would be inactive too.
    firstItem.gameObject().SetActive(false);
    content.SetSizeWithCurrentAnchors(1, padding + count * itemHeight);

    const Ref<ScrollRect> scroll = list.GetComponent<ScrollRect>();
    if (!scroll) return;
    const float spare = scroll->GetViewRect().GetRect().height - content.GetRect().height;
    // A view taller than its content shrinks the list by the difference.
    if (spare > 0) list.SetSizeWithCurrentAnchors(1, list.GetRect().height - spare);
    // The first option scrolls to 1 and the last to 0; the second of five gives 0.75.
    if (spare < 0 && count > 1) scroll->SetNormalizedPosition(1, 1 - Mathf::InverseLerp(0, count - 1, m_Value));
}

void Dropdown::SetUpItem(Toggle& item, int index) {
    item.SetName(Format("Item {0}", index));
    if (const auto label = item.gameObject().GetComponentInChildren<Text>()) label->SetText(m_Options[index].text);
    item.SetIsOnWithoutNotify(index == m_Value);
    // The toggle's new state is ignored, so picking the current option again closes the list as
    // well. The drop-down is checked twice because it may be gone after Hide. SetValue comes last,
    // so its listeners find the list closed.
    item.ValueChanged.Connect([self = Ref(this), index](bool) {
        if (self) self->Hide();
        if (self) self->SetValue(index);
    });
}

/// A list that would leave the screen at the bottom opens upwards.
void Dropdown::KeepOnScreen(RectTransform& list, const Canvas& canvas) const {
    const RectTransform& screen = canvas.GetRootCanvas().rectTransform();
    if (RectUtility::RectIn(screen, list).y >= screen.GetRect().y) return;
    const Rect own = rectTransform().GetRect();
    // Mirrors the list about the drop-down's centre: one centred 60 below it rises by 120, to 60
    // above.
    const float rise = 2 * (own.Center().y - RectUtility::RectIn(transform(), list).Center().y);
    list.SetAnchoredPosition(list.GetAnchoredPosition() + Vector2(0, rise));
}

void Dropdown::AddBlocker(const Canvas& canvas) {
    RectTransform& blocker = RectTransform::Create("Blocker", canvas.GetRootCanvas().transform());
    blocker.FillParent();
    m_Blocker = blocker.gameObject();
    // One below the list's order, so the list still gets its clicks while the blocker catches
    // those beside it.
    Lift(*m_Blocker, canvas, kListOrder - 1);
    m_Blocker->AddComponent<Image>()->SetColor(Color::Clear());
    m_Blocker->AddComponent<Button>()->Clicked.Connect([self = Ref(this)] {
        if (self) self->Hide();
    });
}

void Dropdown::Hide() {
    // The members are emptied first, so a call that comes back here finds nothing left to dismiss.
    Dismiss(std::exchange(m_List, nullptr));
    Dismiss(std::exchange(m_Blocker, nullptr));
}

void Dropdown::OnDisabled() {
    // The list and blocker are not children of the drop-down, so they would stay behind without
    // this.
    Hide();
    Selectable::OnDisabled();
}

}  // namespace engine
