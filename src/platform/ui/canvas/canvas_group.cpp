/*
 * Answers whether the groups above an object allow input, by reading their flags at the time of
 * asking, and spreads word of changes. Alpha takes another path: the canvas stack multiplies it
 * into the items it deals out, so a new alpha needs just a new walk.
 */
#include "platform/ui/canvas/canvas_group.h"

#include "platform/ui/canvas/canvas_stack.h"

namespace engine {
namespace {

const RegisterComponent<CanvasGroup> kCanvasGroupType("CanvasGroup");

}  // namespace

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_Alpha)
        .Add("interactable", &CanvasGroup::m_IsInteractable)
        .Add("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts)
        .Add("ignoreParentGroups", &CanvasGroup::m_IgnoresParentGroups);
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    return AllAllow(transform, &CanvasGroup::m_IsInteractable);
}

bool CanvasGroup::AllowsRaycasts(const Transform& transform) {
    return AllAllow(transform, &CanvasGroup::m_BlocksRaycasts);
}

bool CanvasGroup::AllAllow(const Transform& transform, bool CanvasGroup::*flag) {
    for (const Transform* node = &transform; node; node = node->GetParent().Get()) {
        const CanvasGroup* group = FindEnabled<CanvasGroup>(node->gameObject());
        if (!group) continue;
        // The group's own flag comes before its wish to ignore parents, so a group that forbids
        // still counts. One that allows and ignores its parents ends the climb, even below a
        // parent that forbids.
        if (!(group->*flag)) return false;
        if (group->m_IgnoresParentGroups) break;
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha) {
    if (Change(m_Alpha, Mathf::Clamp01(alpha))) CanvasStack::Invalidate();
}

void CanvasGroup::SetInteractable(bool isInteractable) {
    if (Change(m_IsInteractable, isInteractable)) Announce();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
    if (Change(m_IgnoresParentGroups, ignores)) Announce();
}

void CanvasGroup::Announce() {
    // Nothing below an inactive object is drawn, and OnEnabled announces the group later.
    if (!gameObject().IsActiveInHierarchy()) return;
    CanvasStack::Invalidate();
    NotifySubtree(gameObject(), &UiComponent::OnCanvasGroupChanged);
}

}  // namespace engine
