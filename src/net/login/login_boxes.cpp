/*
 * Builds the login's message boxes on the shared box manager, taking their texts from the language
 * service by hint number. Every button's action is wrapped so that it closes the box before it
 * acts.
 */
#include "net/login/login_boxes.h"

#include "core/ui/overlays/ui_message_box_manager.h"
#include "services/language/language_service.h"

namespace LoginBoxes {
namespace {

std::string TextOf(LoginHint hint) {
    return LanguageService::Instance()->GetFromFileWithParam(TextType::HINT, static_cast<int>(hint), {});
}

// Closing comes first, so that a choice may open another box without having it closed again. An
// empty choice only closes.
UI_MessageBox_Manager::Handler CloseThen(Choice choice) {
    return [choice = std::move(choice)] {
        UI_MessageBox_Manager::GetInst()->CloseUI();
        if (choice) choice();
    };
}

}  // namespace

void ShowOk(std::string text, Choice onOk) {
    UI_MessageBox_Manager::GetInst()->ShowMessageBox_OK("", std::move(text), CloseThen(std::move(onOk)));
}

void ShowOk(LoginHint hint, Choice onOk) {
    ShowOk(TextOf(hint), std::move(onOk));
}

void ShowOkCancel(LoginHint hint, Choice onOk, Choice onCancel) {
    UI_MessageBox_Manager::GetInst()->ShowMessageBox_OKCancel("", TextOf(hint), CloseThen(std::move(onOk)),
                                                              CloseThen(std::move(onCancel)));
}

}  // namespace LoginBoxes
