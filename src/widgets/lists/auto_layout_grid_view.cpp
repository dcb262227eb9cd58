#include "platform/scene/common.h"
#include "platform/ui/layout/grid_layout_group.h"

namespace {

/// Divides its rectangle into so many columns and rows, once, by setting the cell size of the grid beside it.
class AutoLayoutGridView : public engine::UiComponent {
public:
    static void Describe(Fields<AutoLayoutGridView>& fields) {
        fields.Add("col", &AutoLayoutGridView::col).Add("row", &AutoLayoutGridView::row);
    }

private:
    void OnFirstFrame() override {
        const auto grid = GetComponent<engine::GridLayoutGroup>();
        const Rect area = rectTransform().GetRect();
        if (grid) grid->SetCellSize({area.width / std::max(col, 1), area.height / std::max(row, 1)});
    }

    int col = 1;
    int row = 1;
};

const RegisterComponent<AutoLayoutGridView> kAutoLayoutGridViewType("AutoLayoutGridView");

}  // namespace
