#pragma once

#include "platform/scene/common.h"
#include "platform/script/handles.h"
#include "platform/ui/controls/dropdown.h"

/// Lets a script fill the drop-down on its object, and hear the choices.
class DropDownHelper : public Component {
public:
    /// Options are gathered from the first to the last, and then added to those that the drop-down has.
    void AddOption(std::string _sTitle, bool _bFirst, bool _bLast);
    int GetDropDownValue() const { return _dropdown().GetValue(); }
    void SetValue(int val) const { _dropdown().SetValue(val); }

    /// Gets the new index.
    engine::LuaFunction OnOptionsChanged;

private:
    void OnFirstFrame() override;
    engine::Dropdown& _dropdown() const;

    std::vector<engine::DropdownOption> optionList;
    ScopedConnection m_Listener;
};
