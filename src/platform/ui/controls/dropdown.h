#pragma once

#include "platform/ui/controls/selectable.h"
#include "platform/ui/text/text.h"

namespace engine {

class Toggle;

struct DropdownOption {
    static void Describe(Fields<DropdownOption>& fields) { fields.Add("text", &DropdownOption::text); }

    std::string text;
};

/// A control that shows one of its options, and opens a list of all to choose from. The list is a copy of
/// `listTemplate`, an inactive child that holds one item: a `Toggle` with a `Text`, at the top of the object that the
/// items fill.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    int GetValue() const { return m_Value; }
    /// Clamped to the options. Notifies when it differs.
    void SetValue(int index);

    const std::vector<DropdownOption>& GetOptions() const { return m_Options; }
    void AddOptions(const std::vector<DropdownOption>& options);
    void ClearOptions();
    Ref<Text> GetCaptionText() const { return m_Caption; }
    void SetCaptionText(Ref<Text> caption);

    bool IsOpen() const { return static_cast<bool>(m_List); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData&) override { Show(); }
    void OnSubmit(EventData&) override { Show(); }
    void OnCancel(EventData&) override { Hide(); }
    void OnFieldsChanged() override;

    Ref<RectTransform> listTemplate;
    Signal<int> ValueChanged;

protected:
    void OnDisabled() override;

private:
    void ShowCaption();
    void FillList(RectTransform& list, Toggle& firstItem);
    void SetUpItem(Toggle& item, int index);
    void KeepOnScreen(RectTransform& list, const Canvas& canvas) const;
    void AddBlocker(const Canvas& canvas);

    std::vector<DropdownOption> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    Ref<GameObject> m_List;
    Ref<GameObject> m_Blocker;  // covers the screen below the list, and closes it when clicked
};

}  // namespace engine
