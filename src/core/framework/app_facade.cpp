/*
 * Binds the start-up message to the host's command during construction. `StartUp` sends it once
 * and then removes the binding.
 */
#include "core/framework/app_facade.h"

#include "core/framework/noti_const.h"
#include "core/host_wiring.h"

void AppFacade::InitFramework() {
    Facade::InitFramework();
    RegisterCommand(NotiConst::START_UP, HostWiring::Get().StartUpCommandType);
}

void AppFacade::StartUp() {
    SendMessageCommand(NotiConst::START_UP);
    RemoveMultiCommand({NotiConst::START_UP});
}
