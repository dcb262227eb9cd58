/*
 * Caches one search for images, so that a UIRuntimeAtlas can ask repeatedly at little cost.
 */
#include "widgets/atlas/ui_sprite_collection.h"

namespace {

const RegisterComponent<UISpriteCollection> kSpriteCollectionType("UISpriteCollection");

}  // namespace

void UISpriteCollection::Describe(Fields<UISpriteCollection>& fields) {
    fields.Add("IncludeInactive", &UISpriteCollection::IncludeInactive);
}

const std::vector<Ref<engine::Image>>& UISpriteCollection::Images() {
    const Inactive inactive = IncludeInactive ? Inactive::Include : Inactive::Skip;
    // An empty result is kept too; images added later appear only after Clear.
    if (!_imgs) _imgs = gameObject().GetComponentsInChildren<engine::Image>(inactive);
    return *_imgs;
}
