/*
 * Makes a single copy of a template on demand and can fit it to its parent; GetGameObject has to
 * come before FillRectParent.
 */
#include "core/bundles/asset_holder.h"

#include "platform/ui/rect/rect_transform.h"

using namespace engine;

namespace {

const RegisterComponent<AssetHolder> kAssetHolderType("AssetHolder");

}  // namespace

void AssetHolder::Describe(Fields<AssetHolder>& fields) {
    fields.Add("Asset", &AssetHolder::Asset);
}

Ref<GameObject> AssetHolder::GetGameObject(const Ref<Transform>& _tParent) {
    const Ref<GameObject> original = Asset.As<GameObject>();
    if (!original) return nullptr;
    // The parent matters for the first call alone. Later calls return the same copy, even if Asset
    // has since been given another template.
    if (!_goInst) _goInst = Instantiate(*original, _tParent);
    return _goInst;
}

void AssetHolder::FillRectParent() {
    if (!_goInst) {
        Log::Error("{0}: 对象还没有实例化", gameObject().GetPath());
        return;
    }
    const Ref<RectTransform> rect = _goInst->GetComponent<RectTransform>();
    if (!rect || !rect->GetParentRect()) {
        Log::Error("{0}: 对象没有RectTransform或没有父节点", _goInst->GetPath());
        return;
    }
    rect->FillParent();
}
