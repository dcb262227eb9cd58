#include "net/login/steps/process_auto_relogin_wait.h"

#include "net/link/net.h"
#include "net/login/login_manager.h"

Routine ProcessAutoReloginWait::Run() {
    const auto keepAlive = shared_from_this();
    Log::Info("等待自动重登开始");
    _closed = !Net::Instance()->Connected();  // a loss is reported once, and this one may have found no listener
    const ScopedConnection drop = Net::Instance()->OnDisconnectHandler.Connect([this] { OnDisconnect(); });

    do {
        co_await NextFrame();
    } while (!_closed && !_canceled);
    Log::Info("等待自动重登结束");
    if (!_canceled) LoginManager::Instance()->Relogin();
}
