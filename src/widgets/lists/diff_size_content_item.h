#pragma once

#include "platform/ui/text/text.h"
#include "widgets/lists/list_item_data.h"

/// The plainest item for a `UIDiffSizeWarpContent`: it shows its index and takes its height.
class DiffSizeContentItem : public engine::UiComponent {
public:
    static void Describe(Fields<DiffSizeContentItem>& fields);

    void SetData(const ListItemData& data);

private:
    Ref<engine::Text> text;
};
