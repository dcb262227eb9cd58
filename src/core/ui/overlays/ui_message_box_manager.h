#pragma once

#include <set>

#include "core/ui/overlays/ui_message_box_info.h"
#include "platform/scene/common.h"

class UI_MessageBox_Update;

/// Shows one message box at a time, with no need of a bundle. A new box pushes the shown one on a stack, and a unique
/// text that is shown or waiting is not shown again. A button does not close its box: its callback calls `CloseUI`.
class UI_MessageBox_Manager {
public:
    using Handler = engine::Action<>;

    /// Closing the last box drops the manager, so ask for it each time.
    static std::shared_ptr<UI_MessageBox_Manager> GetInst();

    void ShowMessageBox_OKCancel(std::string _sTitle, std::string _sDesc, Handler _kOkFunc, Handler _kCancelFunc = {},
                                 Handler _kCloseFunc = {}, Handler _kBGFunc = {}, bool _bIsShowCancal = true,
                                 std::string _sOkBtnText = {}, std::string _sCancelBtnText = {},
                                 bool _bIsShowOkBtnIcon = false, bool needUnique = true, bool isPush = true);
    void ShowMessageBox_OK(std::string _sTitle, std::string _sDesc, Handler _kOkFunc, std::string _sOkBtnText = {},
                           std::string _sCancelBtnText = {}, bool isShowOkBtnIcon = false, bool needUnique = true,
                           bool isPush = true);
    /// Only a text; a tap anywhere runs the callback.
    void ShowMessageBox_Tips(std::string _sDesc, Handler _kBGFunc);
    /// Shows a stored box again, in place of the one on screen.
    void ShowMessageBox_OKCancel(UI_MessageBox_Info info) { Show(std::move(info), false); }

    /// Closes the box on screen and brings back the last one that waits.
    void CloseUI();
    /// Closes the box on screen and forgets those that wait.
    void ClearAll();
    /// Closes the box on screen and leaves the stack alone.
    void _CloseUI();

private:
    void Show(UI_MessageBox_Info info, bool isPush);
    void CreateUI();
    void Fill(UI_MessageBox_Update& box) const;
    void Drop();

    static std::shared_ptr<UI_MessageBox_Manager> m_instance;
    static std::vector<UI_MessageBox_Info> m_Stack;
    static const engine::ClassState kClassState;

    Ref<UI_MessageBox_Update> m_UI_MessageBox;
    UI_MessageBox_Info m_info;
    std::set<std::string> UID_List;  // the texts of the unique boxes that are shown or waiting
};
