/*
 * Passes a drop-down's choices on to a script function, and hands it options in batches gathered
 * in optionList.
 */
#include "widgets/small/drop_down_helper.h"

namespace {

const RegisterComponent<DropDownHelper> kDropDownHelperType("DropDownHelper");

}  // namespace

engine::Dropdown& DropDownHelper::_dropdown() const {
    const auto dropdown = GetComponent<engine::Dropdown>();
    if (!dropdown) throw Error("\"{0}\" has no drop-down", GetName());
    return *dropdown;
}

void DropDownHelper::OnFirstFrame() {
    m_Listener = _dropdown().ValueChanged.Connect([this](int index) { OnOptionsChanged.TryCall(index); });
}

void DropDownHelper::AddOption(std::string _sTitle, bool _bFirst, bool _bLast) {
    // One call may be both first and last; until the last, the drop-down gets nothing.
    if (_bFirst) optionList.clear();
    optionList.push_back({std::move(_sTitle)});
    if (_bLast) _dropdown().AddOptions(optionList);
}
