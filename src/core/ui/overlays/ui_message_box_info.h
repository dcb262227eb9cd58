#pragma once

#include <string>

#include "platform/script/callback.h"

/// The content of one message box.
struct UI_MessageBox_Info {
    std::string TitleText;  // empty: no title line
    std::string ContentText;
    engine::Action<> OkFunc;
    engine::Action<> CancelFunc;
    engine::Action<> CloseFunc;
    engine::Action<> BGFunc;
    bool CancelBtnShow = true;
    std::string OkBtnText;  // empty: the built-in caption
    std::string CancelBtnText;
    bool IsShowOkBtnIcon = false;
    bool NeedUnique = false;
    bool IsTextOnly = false;  // no buttons; a tap anywhere runs `BGFunc`
};
