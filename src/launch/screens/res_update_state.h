/*
 * Lists the states of the update screen and pairs each one with its name as text.
 */
#pragma once

#include "platform/base/enum_names.h"

/// What the update screen is showing.
enum class UIResUpdateStateEnum {
    None,
    ConnectServer,
    FirstRunUnzip,
    VerifyFiles,
    ResTryUpdate,
    ResUpdating,
    ForceUpdate,
    CloseServer,
    LoadResource,
};

// The parameter has no name because only its type matters, to pick this overload. The table is
// kept by hand, so a new state needs a row here too.
inline engine::EnumNames NamesOf(UIResUpdateStateEnum) {
    using enum UIResUpdateStateEnum;
    return {{"None", None},
            {"ConnectServer", ConnectServer},
            {"FirstRunUnzip", FirstRunUnzip},
            {"VerifyFiles", VerifyFiles},
            {"ResTryUpdate", ResTryUpdate},
            {"ResUpdating", ResUpdating},
            {"ForceUpdate", ForceUpdate},
            {"CloseServer", CloseServer},
            {"LoadResource", LoadResource}};
}
