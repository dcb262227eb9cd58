#include "launch/launch_boxes.h"

#include "core/ui/overlays/ui_message_box_manager.h"
#include "launch/string_const.h"

namespace LaunchBoxes {
namespace {

UI_MessageBox_Manager::Handler CloseAnd(std::function<void()> then) {
    return [then = std::move(then)] {
        UI_MessageBox_Manager::GetInst()->CloseUI();
        if (then) then();
    };
}

}  // namespace

void ShowOk(std::string text, std::function<void()> onOk) {
    UI_MessageBox_Manager::GetInst()->ShowMessageBox_OK("", std::move(text), CloseAnd(std::move(onOk)));
}

void ShowOkCancel(std::string text, std::function<void()> onOk, std::function<void()> onCancel) {
    constexpr bool kShowsCancel = true;
    constexpr bool kIsUnique = false;
    UI_MessageBox_Manager::GetInst()->ShowMessageBox_OKCancel("", std::move(text), CloseAnd(std::move(onOk)),
                                                              CloseAnd(std::move(onCancel)), {}, {}, kShowsCancel, {},
                                                              {}, false, kIsUnique);
}

Routine ShowOkAndWait(std::string text) {
    const auto isConfirmed = std::make_shared<bool>(false);  // the box may outlive this routine
    ShowOk(std::move(text), [isConfirmed] { *isConfirmed = true; });
    co_await WaitUntil([&] { return *isConfirmed; });
}

Routine ShowFailureAndWait(std::string item) {
    return ShowOkAndWait(Format(StringConst::GetText(StringConst::kItemFailed), item));
}

Routine StoreUntilDone(std::string item, std::function<void()> store) {
    while (!engine::RunGuarded(item, store)) co_await ShowFailureAndWait(item);
}

}  // namespace LaunchBoxes
