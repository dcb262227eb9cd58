#include "net/sdk/panels/ui_server_item.h"

#include "platform/base/strings.h"

int UIServerItem::serverItemId = 0;

namespace {

const engine::ClassState kServerItemState(UIServerItem::serverItemId);
const RegisterComponent<UIServerItem> kServerItemType("UIServerItem");

}  // namespace

void UIServerItem::Describe(Fields<UIServerItem>& fields) {
    fields.Method("OnToggleServerItemClick", &UIServerItem::OnToggleServerItemClick);
}

void UIServerItem::OnToggleServerItemClick() {
    const std::optional<int> id = engine::ParseInt(GetName());
    if (!id) throw Error("the server entry \"{0}\" is not named by its number", GetName());
    serverItemId = *id;
}
