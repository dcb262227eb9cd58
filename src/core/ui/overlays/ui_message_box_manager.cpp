/*
 * Keeps one message box on screen and the ones it replaced in a stack. The public calls that open
 * a box end in Show, which closes the present panel, stores the new content in m_info and has
 * CreateUI build a panel for Fill to set up. CloseUI goes the other way: it pops the last stored
 * content and shows it without pushing. UID_List has to follow both ways, since a text left in it
 * blocks later unique boxes with that text.
 */
#include "core/ui/overlays/ui_message_box_manager.h"

#include "core/ui/overlays/ui_message_box_update.h"
#include "core/ui/panel_manager.h"
#include "core/ui/shown_text.h"
#include "launch/string_const.h"

namespace {

constexpr const char* kPanelPath = "UIPrefab/UI_MessageBox_Local";
constexpr int kOkTextId = 106;
constexpr int kCancelTextId = 107;

std::string CaptionOr(const std::string& caption, int builtInTextId) {
    return caption.empty() ? StringConst::GetText(builtInTextId) : caption;
}

}  // namespace

std::shared_ptr<UI_MessageBox_Manager> UI_MessageBox_Manager::m_instance;
std::vector<UI_MessageBox_Info> UI_MessageBox_Manager::m_Stack;
const engine::ClassState UI_MessageBox_Manager::kClassState(m_instance, m_Stack);

std::shared_ptr<UI_MessageBox_Manager> UI_MessageBox_Manager::GetInst() {
    if (!m_instance) m_instance = std::make_shared<UI_MessageBox_Manager>();
    return m_instance;
}

void UI_MessageBox_Manager::ShowMessageBox_OKCancel(std::string _sTitle, std::string _sDesc, Handler _kOkFunc,
                                                    Handler _kCancelFunc, Handler _kCloseFunc, Handler _kBGFunc,
                                                    bool _bIsShowCancal, std::string _sOkBtnText,
                                                    std::string _sCancelBtnText, bool _bIsShowOkBtnIcon,
                                                    bool needUnique, bool isPush) {
    Show({_sTitle, _sDesc, _kOkFunc, _kCancelFunc, _kCloseFunc, _kBGFunc, _bIsShowCancal, _sOkBtnText, _sCancelBtnText,
          _bIsShowOkBtnIcon, needUnique},
         isPush);
}

void UI_MessageBox_Manager::ShowMessageBox_OK(std::string _sTitle, std::string _sDesc, Handler _kOkFunc,
                                              std::string _sOkBtnText, std::string _sCancelBtnText,
                                              bool isShowOkBtnIcon, bool needUnique, bool isPush) {
    ShowMessageBox_OKCancel(_sTitle, _sDesc, _kOkFunc, nullptr, nullptr, nullptr, false, _sOkBtnText, _sCancelBtnText,
                            isShowOkBtnIcon, needUnique, isPush);
}

void UI_MessageBox_Manager::ShowMessageBox_Tips(std::string _sDesc, Handler _kBGFunc) {
    UI_MessageBox_Info info;
    info.ContentText = std::move(_sDesc);
    info.BGFunc = std::move(_kBGFunc);
    info.NeedUnique = true;
    info.IsTextOnly = true;
    Show(std::move(info), true);
}

void UI_MessageBox_Manager::Show(UI_MessageBox_Info info, bool isPush) {
    // Many texts come from a mirror or a server; cut before they are compared, kept or laid out.
    for (std::string* text : {&info.TitleText, &info.ContentText, &info.OkBtnText, &info.CancelBtnText}) {
        *text = ShownText(*text, "a message box");
    }
    // The insert fails when the text is already listed, so a repeated unique box stops here,
    // before the shown one is touched. A box from the stack comes with isPush false and skips the
    // test, because its own entry would block it.
    if (info.NeedUnique && isPush && !UID_List.insert(info.ContentText).second) return;
    if (m_UI_MessageBox) {
        // m_info still describes the box on screen, so it is pushed before it is overwritten: with
        // A shown, asking for B leaves A on the stack and B in m_info.
        if (isPush) m_Stack.push_back(m_info);
        // The panel must close before CreateUI, because PanelManager refuses a second panel for
        // the same path.
        std::exchange(m_UI_MessageBox, nullptr)->CloseUI();
    }
    Log::Info("[MessageBox]{0}", info.ContentText);
    m_info = std::move(info);
    CreateUI();
}

void UI_MessageBox_Manager::CreateUI() {
    const auto onCreated = [this](const Ref<GameObject>& panel) {
        m_UI_MessageBox = panel->GetOrAddComponent<UI_MessageBox_Update>();
        Fill(*m_UI_MessageBox);
    };
    // A local prefab is instantiated inside this call, so the callback runs before it returns, if
    // it runs at all, and can capture this.
    OrvoFramework::PanelManager::CreatePanel(kPanelPath, onCreated, true);
}

void UI_MessageBox_Manager::Fill(UI_MessageBox_Update& box) const {
    box.SetTitleText(m_info.TitleText);
    box.SetContentText(m_info.ContentText);
    box.SetButtonOkFunc(m_info.OkFunc);
    box.SetButtonCancelFunc(m_info.CancelFunc);
    box.SetButtonCloseFunc(m_info.CloseFunc);
    box.SetButtonBGFunc(m_info.BGFunc);

    const bool hasButtons = !m_info.IsTextOnly;
    // A text-only box passes false, false, true; a box with an OK button alone passes true, false,
    // false.
    box.SetBtnShowState(hasButtons, hasButtons && m_info.CancelBtnShow, !hasButtons);
    box.SetOkButtonText(CaptionOr(m_info.OkBtnText, kOkTextId));
    box.SetCancelButtonText(CaptionOr(m_info.CancelBtnText, kCancelTextId));
    box.SetOkBtnIconShowState(m_info.IsShowOkBtnIcon);
}

void UI_MessageBox_Manager::_CloseUI() {
    if (!m_UI_MessageBox) return;
    std::exchange(m_UI_MessageBox, nullptr)->CloseUI();
    // m_info holds the text as Show cut it, which is the form the list stores, so the entry is
    // found.
    if (m_info.NeedUnique) UID_List.erase(m_info.ContentText);
}

void UI_MessageBox_Manager::CloseUI() {
    _CloseUI();
    // Dropping may free this manager, so nothing follows it.
    if (m_Stack.empty()) return Drop();
    UI_MessageBox_Info waiting = std::move(m_Stack.back());
    m_Stack.pop_back();
    ShowMessageBox_OKCancel(std::move(waiting));
}

void UI_MessageBox_Manager::ClearAll() {
    // CloseUI would not do here, as it brings back the next waiting box.
    _CloseUI();
    UID_List.clear();
    m_Stack.clear();
    Drop();
}

void UI_MessageBox_Manager::Drop() {
    if (m_instance.get() == this) m_instance = nullptr;
}
