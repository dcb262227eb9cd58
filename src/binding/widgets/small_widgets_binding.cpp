/*
 * Collects the bindings of small widgets that do not fill a file of their own: a drop-down helper,
 * a message panel, material tools, marker components and two display queues. One function
 * describes them in turn to the module and one constant registers it. Apart from MaterialTool,
 * which is a library of functions, they are classes based on Component.
 */
#include "binding/binding.h"
#include "widgets/queues/ui_display_one_by_one.h"
#include "widgets/queues/ui_replace_display_item.h"
#include "widgets/small/drop_down_helper.h"
#include "widgets/small/markers.h"
#include "widgets/small/material_tool.h"
#include "widgets/small/ui_isle_ctrl.h"
#include "widgets/small/ui_message_info_update.h"

namespace {

void BindSmallWidgets(script::Module& module) {
    module.Class<DropDownHelper, Component>("DropDownHelper")
        .Method("AddOption", &DropDownHelper::AddOption)
        .Method("GetDropDownValue", &DropDownHelper::GetDropDownValue)
        .Method("SetValue", &DropDownHelper::SetValue)
        .Field("OnOptionsChanged", &DropDownHelper::OnOptionsChanged);

    // OnFrame and FinishEvent are bound beside the setters, so scripts can call them too.
    // m_CompleteType keeps its member prefix in the script name, and scripts rely on that
    // spelling.
    module.Class<UI_MessageInfo_Update, Component>("UI_MessageInfo_Update")
        .Method("SetMessageInfoText", &UI_MessageInfo_Update::SetMessageInfoText)
        .Method("SetMessageInfoIcon", &UI_MessageInfo_Update::SetMessageInfoIcon)
        .Method("SetMessageTaskIcon", &UI_MessageInfo_Update::SetMessageTaskIcon)
        .Method("SetMessageHeadIcon", &UI_MessageInfo_Update::SetMessageHeadIcon)
        .Method("SetMessageButton", &UI_MessageInfo_Update::SetMessageButton)
        .Method("SetCompleteFunc", &UI_MessageInfo_Update::SetCompleteFunc)
        .Method("OnFrame", &UI_MessageInfo_Update::OnFrame)
        .Method("FinishEvent", &UI_MessageInfo_Update::FinishEvent)
        .Field("m_CompleteType", &UI_MessageInfo_Update::m_CompleteType);

    module.Class<UIIsleCtrl, Component>("UIIsleCtrl")
        .Method("GetPointer", &UIIsleCtrl::GetPointer)
        .Method("ReleasePointer", &UIIsleCtrl::ReleasePointer)
        .Field("CellScrolledAction", &UIIsleCtrl::CellScrolledAction);

    // A library and not a class: the three functions are passed as plain functions, so scripts
    // call them without an instance, and there is no object to create or release.
    module.Library("MaterialTool")
        .Function("LoadFromResource", MaterialTool::LoadFromResource)
        .Function("AddMaterial", MaterialTool::AddMaterial)
        .Function("RemoveMaterial", MaterialTool::RemoveMaterial);

    // highlight_obj is the only member bound, so this component serves scripts as a holder of that
    // reference.
    module.Class<HighLightHelper, Component>("HighLightHelper").Field("highlight_obj", &HighLightHelper::highlight_obj);

    // Bound with no members, so scripts can name the type and use what Component offers but find
    // nothing more on it.
    module.Class<MatExcept, Component>("MatExcept");

    // Scripts set up the queue through its fields and then drive it with ShowOne and Recycle;
    // OnShowItem is the only callback field it offers.
    module.Class<UIDisplayOneByOne, Component>("UIDisplayOneByOne")
        .Method("ShowOne", &UIDisplayOneByOne::ShowOne)
        .Method("Recycle", &UIDisplayOneByOne::Recycle)
        .Field("Prefab", &UIDisplayOneByOne::Prefab)
        .Field("MiniInterval", &UIDisplayOneByOne::MiniInterval)
        .Field("AutoRecycleTime", &UIDisplayOneByOne::AutoRecycleTime)
        .Field("OnShowItem", &UIDisplayOneByOne::OnShowItem);

    // Unlike the queue above, this one has a callback for hiding as well as for showing, and its
    // fields are separate: Prefab is bound in both classes but belongs to each on its own.
    module.Class<UIReplaceDisplayItem, Component>("UIReplaceDisplayItem")
        .Method("AddOne", &UIReplaceDisplayItem::AddOne)
        .Method("ForceHide", &UIReplaceDisplayItem::ForceHide)
        .Field("MaxCount", &UIReplaceDisplayItem::MaxCount)
        .Field("RemainSeconds", &UIReplaceDisplayItem::RemainSeconds)
        .Field("MinSeconds", &UIReplaceDisplayItem::MinSeconds)
        .Field("Prefab", &UIReplaceDisplayItem::Prefab)
        .Field("OnShowNext", &UIReplaceDisplayItem::OnShowNext)
        .Field("OnHide", &UIReplaceDisplayItem::OnHide);
}

const RegisterBinding kSmallWidgetsBinding(BindSmallWidgets);

}  // namespace
