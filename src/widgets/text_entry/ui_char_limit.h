#pragma once

#include "platform/scene/common.h"
#include "platform/ui/text/input_field.h"

/// Cuts an input field's text to a limit when editing ends, so that composing Chinese may run over it meanwhile.
class UICharLimit : public Component {
public:
    static void Describe(Fields<UICharLimit>& fields);

    /// Also raises the field's own limit to it.
    void SetCharLimit(int limit);
    /// Starts listening to the field, once.
    void OnEnabled() override;

    int CharLimit = 0;  // 0 or less: none

private:
    void _OnSubmit(const std::string& val);

    Ref<engine::InputField> _input;
    ScopedConnection _submitEvent;
};
