#include "widgets/lists/prefab_helper.h"

#include "widgets/lists/item_count.h"

using namespace engine;

namespace {

const RegisterComponent<PrefabHelper> kPrefabHelperType("PrefabHelper");

void ResetPlace(Transform& item) {
    item.SetLocalPosition({});
    item.SetLocalScale(Vector3::One());
}

}  // namespace

void PrefabHelper::Describe(Fields<PrefabHelper>& fields) {
    fields.Add("prefabObj", &PrefabHelper::prefabObj).Add("hasGrid", &PrefabHelper::hasGrid);
}

void PrefabHelper::CheckAndCreateObjs(int count, int type) {
    count = CheckedItemCount(*this, count, kMostItemObjects);
    mType = type;
    if (hasGrid) FitToGrid(count);
    for (int index = 0; !IsDestroyed() && index < std::max(count, transform().GetChildCount()); ++index) {
        if (index >= transform().GetChildCount()) AddChild();
        transform().GetChild(index).gameObject().SetActive(index < count);
        if (index < count) UpdateItem(index);
    }
}

void PrefabHelper::FitToGrid(int count) {
    const Ref<GridLayoutGroup> grid = Grid();
    if (!grid) return;
    const Vector2 spacing = grid->GetSpacing();
    if (spacing.x != 0 && spacing.y != 0) return;
    const int axis = spacing.x == 0 ? 1 : 0;
    Vector2 size = grid->rectTransform().GetSizeDelta();
    size[axis] = (grid->GetCellSize() + spacing)[axis] * count - spacing[axis];
    grid->rectTransform().SetSizeDelta(size);
}

void PrefabHelper::AddChild() {
    if (!prefabObj) throw Error("{0} has no prefabObj to make more items from", GetName());
    const Ref<GameObject> item = Instantiate(*prefabObj, transform());
    ResetPlace(item->transform());
    item->SetName(Format("{0}{1}", prefabObj->GetName(), item->transform().GetSiblingIndex()));
}

void PrefabHelper::UpdateItem(int index) {
    if (index < 0 || index >= transform().GetChildCount()) return;
    TellScript(onInitializeItemLua, mSelf, Ref(&transform().GetChild(index).gameObject()), index, mType);
}

void PrefabHelper::ResetObjPos(int count) {
    for (int index = 0; index < std::min(count, transform().GetChildCount()); ++index) {
        ResetPlace(transform().GetChild(index));
    }
}
