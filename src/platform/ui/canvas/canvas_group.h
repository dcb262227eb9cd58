#pragma once

#include "platform/ui/ui_component.h"

namespace engine {

/// Fades, locks or makes transparent to pointers all that is on its object and below.
class CanvasGroup : public UiComponent {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether every group that counts for the object allows it.
    static bool AllowsInteraction(const Transform& transform);
    static bool AllowsRaycasts(const Transform& transform);

    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable);
    bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool GetIgnoreParentGroups() const { return m_IgnoresParentGroups; }
    void SetIgnoreParentGroups(bool ignores);

    void OnFieldsChanged() override { Announce(); }

private:
    void OnEnabled() override { Announce(); }
    void OnDisabled() override { Announce(); }

    static bool AllAllow(const Transform& transform, bool CanvasGroup::*flag);
    void Announce();

    float m_Alpha = 1;
    bool m_IsInteractable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoresParentGroups = false;
};

}  // namespace engine
