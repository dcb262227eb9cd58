/*
 * Registers the layout components, their enums and a small library of layout functions with the
 * script module. BindLayout binds the library and LayoutGroup itself, then calls the helpers, so
 * the base is in place before the linear and grid groups name it. Where C++ keeps one accessor
 * pair for both axes, scripts see two properties, one for width and one for height. Axis 0 is the
 * width and axis 1 the height throughout.
 */
#include "binding/binding.h"
#include "binding/ui/axis_property.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/linear_layout_group.h"

using namespace engine;

namespace {

void BindElement(script::Module& module) {
    using Self = LayoutElement;
    // The table is kept in a variable because BindPerAxis is a free function that takes it as an
    // argument and so cannot join the method chain.
    auto table = module.Class<Self, UiComponent>("OrvoEngine.UI.LayoutElement");
    table.Property("ignoreLayout", &Self::IgnoresLayout, &Self::SetIgnoreLayout)
        .Property("layoutPriority", &Self::GetLayoutPriority, &Self::SetLayoutPriority);
    // One getter and setter pair serves both names, and the horizontal name goes first. Swapping
    // the strings would still compile but would cross width and height in scripts.
    BindPerAxis<&Self::GetMinSize, &Self::SetMinSize>(table, "minWidth", "minHeight");
    BindPerAxis<&Self::GetPreferredSize, &Self::SetPreferredSize>(table, "preferredWidth", "preferredHeight");
    BindPerAxis<&Self::GetFlexibleSize, &Self::SetFlexibleSize>(table, "flexibleWidth", "flexibleHeight");
}

void BindFitter(script::Module& module) {
    auto table = module.Class<ContentSizeFitter, UiComponent>("OrvoEngine.UI.ContentSizeFitter");
    BindPerAxis<&ContentSizeFitter::GetFit, &ContentSizeFitter::SetFit>(table, "horizontalFit", "verticalFit");
    module.Enum<FitMode>("OrvoEngine.UI.FitMode");
}

void BindLinearGroups(script::Module& module) {
    using Self = LinearLayoutGroup;
    auto table = module.Class<Self, LayoutGroup>("OrvoEngine.UI.LinearLayoutGroup");
    table.Property("spacing", &Self::GetSpacing, &Self::SetSpacing);
    BindPerAxis<&Self::GetChildControl, &Self::SetChildControl>(table, "childControlWidth", "childControlHeight");
    BindPerAxis<&Self::GetChildForceExpand, &Self::SetChildForceExpand>(table, "childForceExpandWidth",
                                                                        "childForceExpandHeight");
    // The two concrete groups add no members; spacing and the per-axis child settings are bound on
    // LinearLayoutGroup, which must stay their base here.
    module.Class<HorizontalLayoutGroup, Self>("OrvoEngine.UI.HorizontalLayoutGroup");
    module.Class<VerticalLayoutGroup, Self>("OrvoEngine.UI.VerticalLayoutGroup");
}

void BindGrid(script::Module& module) {
    using Self = GridLayoutGroup;
    module.Class<Self, LayoutGroup>("OrvoEngine.UI.GridLayoutGroup")
        .Property("cellSize", &Self::GetCellSize, &Self::SetCellSize)
        .Property("spacing", &Self::GetSpacing, &Self::SetSpacing)
        .Property("startCorner", &Self::GetStartCorner, &Self::SetStartCorner)
        .Property("startAxis", &Self::GetStartAxis, &Self::SetStartAxis)
        .Property("constraint", &Self::GetConstraint, &Self::SetConstraint)
        .Property("constraintCount", &Self::GetConstraintCount, &Self::SetConstraintCount);
    module.Enum<GridCorner>("OrvoEngine.UI.GridCorner");
    module.Enum<GridAxis>("OrvoEngine.UI.GridAxis");
    module.Enum<GridConstraint>("OrvoEngine.UI.GridConstraint");
}

void BindLayout(script::Module& module) {
    // The lambdas fix the axis so that scripts never pass a number: GetPreferredWidth(rect) calls
    // GetPreferredSize(rect, 0), and GetPreferredHeight(rect) calls it with 1.
    module.Library("OrvoEngine.UI.Layout")
        .Function("MarkForRebuild", Layout::MarkForRebuild)
        .Function("RebuildNow", Layout::RebuildNow)
        .Function("GetPreferredWidth", [](RectTransform& rect) { return Layout::GetPreferredSize(rect, 0); })
        .Function("GetPreferredHeight", [](RectTransform& rect) { return Layout::GetPreferredSize(rect, 1); });
    module.Class<LayoutGroup, UiComponent>("OrvoEngine.UI.LayoutGroup")
        .Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment);
    BindElement(module);
    BindFitter(module);
    BindLinearGroups(module);
    BindGrid(module);
}

const RegisterBinding kLayoutBinding(BindLayout);

}  // namespace
