#include "platform/scene/common.h"
#include "platform/ui/layout/grid_layout_group.h"

namespace {

/// The toolkit's grid under the field names of the game's templates. It differs in one thing: lines that do not fit
/// are left out of the block that is aligned, so they spill over at the far side only.
class MyGridLayoutGroup : public engine::GridLayoutGroup {
public:
    static void Describe(Fields<MyGridLayoutGroup>& fields) {
        fields.Add("m_Padding", &MyGridLayoutGroup::m_Padding)
            .Add("m_ChildAlignment", &MyGridLayoutGroup::m_ChildAlignment)
            .Add("m_StartCorner", &MyGridLayoutGroup::m_StartCorner)
            .Add("m_StartAxis", &MyGridLayoutGroup::m_StartAxis)
            .Add("m_CellSize", &MyGridLayoutGroup::m_CellSize)
            .Add("m_Spacing", &MyGridLayoutGroup::m_Spacing)
            .Add("m_Constraint", &MyGridLayoutGroup::m_Constraint)
            .Add("m_ConstraintCount", &MyGridLayoutGroup::m_ConstraintCount);
    }

private:
    int LinesInBlock(int axis, int lines) const override { return Mathf::Clamp(CellsAlong(axis), 1, lines); }
};

const RegisterComponent<MyGridLayoutGroup> kMyGridType("MyGridLayoutGroup");

}  // namespace
