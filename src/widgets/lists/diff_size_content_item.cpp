#include "widgets/lists/diff_size_content_item.h"

namespace {

const RegisterComponent<DiffSizeContentItem> kDiffSizeContentItemType("DiffSizeContentItem");

}  // namespace

void DiffSizeContentItem::Describe(Fields<DiffSizeContentItem>& fields) {
    fields.Add("text", &DiffSizeContentItem::text);
}

void DiffSizeContentItem::SetData(const ListItemData& data) {
    SetName(std::to_string(data.index));
    if (text) text->SetText(GetName());
    engine::RectTransform& rectTrans = rectTransform();
    rectTrans.SetSizeDelta({rectTrans.GetSizeDelta().x, data.itemSize.y});
}
