/*
 * Subscribes a new view to the four update messages, removing them first so that a repeated
 * subscription does not pile up.
 */
#include "core/framework/app_view.h"

#include "core/framework/noti_const.h"

const RegisterComponent<AppView> kAppViewType("AppView");

void AppView::OnCreate() {
    const std::vector<std::string> messages = {NotiConst::UPDATE_MESSAGE, NotiConst::UPDATE_EXTRACT,
                                               NotiConst::UPDATE_DOWNLOAD, NotiConst::UPDATE_PROGRESS};
    RemoveMessage(*this, messages);
    RegisterMessage(*this, messages);
}
