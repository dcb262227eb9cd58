/*
 * Walks the children in order, gives each active one the next place, and slides or jumps it there.
 */
#include "widgets/cards/smooth_translate_sort_obj.h"

#include "platform/tween/tweens.h"
#include "platform/ui/rect/rect_transform.h"

namespace {

const RegisterComponent<SmoothTranslateSortObj> kSortObjType("SmoothTranslateSortObj");

constexpr float kSlideSeconds = 0.1F;

}  // namespace

void SmoothTranslateSortObj::Describe(Fields<SmoothTranslateSortObj>& fields) {
    fields.Add("m_cardWidth", &SmoothTranslateSortObj::m_cardWidth)
        .Add("m_cardOffset", &SmoothTranslateSortObj::m_cardOffset);
}

void SmoothTranslateSortObj::SmoothTranslateSort(bool _bIsImmidiateSort) const {
    int place = 0;
    for (const Ref<Transform>& card : transform().GetChildren()) {
        // A skipped child uses up no place, which closes the gap.
        if (!card.As<engine::RectTransform>() || !card->gameObject().IsActiveInHierarchy()) continue;
        // With the default width and offset, the first three stand at x = -640, -492 and -344.
        const Vector3 target(m_cardWidth * place++ + m_cardOffset, 0, 0);
        // A card already in place still counts, but starts no tween.
        if (Vector3::Approximately(card->GetLocalPosition(), target)) continue;
        if (_bIsImmidiateSort) {
            card->SetLocalPosition(target);
        } else {
            engine::Tweens::LocalPosition(card, target, kSlideSeconds);
        }
    }
}
