/*
 * Registers the login, role and game packet handlers when the module starts; callers of Instance
 * share one manager.
 */
#include "net/link/message_manager.h"

#include "net/link/handlers/handlers.h"
#include "platform/base/single.h"

namespace {

struct SharedManager {
    std::shared_ptr<MessageManager> manager = std::make_shared<MessageManager>();
};

}  // namespace

std::shared_ptr<MessageManager> MessageManager::Instance() {
    return engine::Single<SharedManager>().manager;
}

void MessageManager::OnStart() {
    RegisterLoginHandlers();
    RegisterRoleHandlers();
    RegisterGameHandlers();
}
