/*
 * Carries a verified login from waiting through the server's queue to the role list. Run sits in
 * the phase that _status names, while Wait, Queue and Ready move that status from outside; the
 * phases poll it and end once it changes.
 */
#include "net/login/steps/process_game_enter.h"

#include "net/link/net.h"
#include "net/link/network_helper.h"
#include "net/login/connecting_wait.h"
#include "net/login/login_boxes.h"
#include "net/login/login_manager.h"
#include "net/login/role_controller.h"
#include "net/sdk/panels/login_queue_ui.h"
#include "net/wire/packet.pb.h"
#include "services/language/language_service.h"

using KavoGame::Util::NetworkHelper;

void ProcessGameEnter::Wait() {
    // A Queue or Ready that came earlier is kept, as only NONE becomes WAIT.
    if (_status == Status::NONE) _status = Status::WAIT;
}

void ProcessGameEnter::Queue(int waitnum) {
    _wait_number = waitnum;
    // A late queue message updates the number but can't undo READY or CANCEL.
    if (_status == Status::NONE || _status == Status::WAIT) _status = Status::QUEUE;
}

void ProcessGameEnter::Ready() {
    if (_status != Status::CANCEL) _status = Status::READY;
}

Routine ProcessGameEnter::Run() {
    // CloseWaits may drop the manager's pointer while this routine is suspended.
    const auto keepAlive = shared_from_this();
    if (_status == Status::WAIT) co_await WaitPhase();
    if (_status == Status::QUEUE) co_await QueuePhase();
    if (_status == Status::READY) RoleController::Instance()->ListRole();
}

Routine ProcessGameEnter::WaitPhase() {
    Log::Info("游戏等待开始");
    const ConnectingWait overlay;
    co_await WaitWhile([&] { return _status == Status::WAIT; });
    Log::Info("游戏等待结束");
}

Routine ProcessGameEnter::QueuePhase() {
    Log::Info("游戏排队开始");
    LoginQueueUI::Instance().ShowLoginQueueUI(DescribePlace(), [self = shared_from_this()](const Ref<GameObject>&) {
        self->Close();
        LoginManager::Instance()->UnLogin();
    });
    _last_time_sync = _last_time_refresh = NetworkHelper::GetTickCount();

    while (_status == Status::QUEUE) {
        StepQueue();
        co_await NextFrame();
    }
    // Reached both when the turn comes and when the player cancels; Run then lists the roles only
    // for READY.
    LoginQueueUI::Instance().CloseNoticeUI();
    Log::Info("游戏排队结束");
}

void ProcessGameEnter::StepQueue() {
    // One reading of the clock serves both timers. Each restarts from it, so a long frame causes
    // one late request and not several.
    const std::uint64_t now = NetworkHelper::GetTickCount();
    if (_last_time_refresh + kPannelRefreshInterval < now) {
        LoginQueueUI::Instance().UpdateContent(DescribePlace());
        _last_time_refresh = now;
    }
    if (_last_time_sync + kQueueSyncInterval < now) {
        Net::Instance()->Send(Packet::QUEUEINFO_REQ, Packet::QueueInfoReq(), true);
        _last_time_sync = now;
    }
}

std::string ProcessGameEnter::DescribePlace() const {
    const int hint = static_cast<int>(LoginHint::PlaceInQueue);
    return LanguageService::Instance()->GetFromFileWithParam(TextType::HINT, hint, {_wait_number});
}
