/*
 * Runs the steps that connect to a server, send one request and wait for its answer, written as
 * coroutines over a shared base. A step opens the link, then `Subscribe` resets the state and
 * attaches the two handlers, the request goes out, and `AwaitAnswer` suspends until an answer, a
 * disconnect or the clock ends the wait. The outcome is left in `errorcode`, to be read once the
 * coroutine is done. The retransmission step stands apart: it waits for no answer.
 */
#include "net/login/steps/verify_steps.h"

#include "launch/client.h"
#include "net/link/net.h"
#include "net/link/network_helper.h"
#include "net/link/server_address.h"
#include "net/login/login_manager.h"

using KavoGame::Util::NetworkHelper;

// The texts and the signal come as pointers that are used after suspension, so both must outlive
// the coroutine.
Routine VerifyStep::AskLoginServer(const Texts* texts, Signal<bool>* answer, void (LoginManager::*request)(),
                                   std::uint64_t timeout) {
    Log::Info(texts->connecting);
    Routine open = Net::Instance()->Open(Client::LoginUrls.value_or(std::vector<std::string>()));
    co_await open;
    // Listening starts before the request is sent, so that no answer can come unheard.
    if (!Subscribe(*answer, *texts)) co_return;
    (m_Manager.*request)();
    co_await AwaitAnswer(texts, timeout);
}

bool VerifyStep::Subscribe(Signal<bool>& answer, const Texts& texts, const std::string& host, int port) {
    // Failure is assumed first: a failed connect and a timeout both leave this value standing.
    errorcode = ERROR_NETWORK;
    const Ref<Net> net = Net::Instance();
    Log::Info(net->Connected() ? texts.connected : texts.connectFailed, host, port);
    if (!net->Connected()) return false;

    // The game verify runs several attempts on one object, and a refusal left over from the last
    // server would end the next wait at once.
    _closed = false;
    _status = Status::NONE;
    m_Drop = net->OnDisconnectHandler.Connect([this] { OnDisconnect(); });
    m_Answer = answer.Connect([this](bool ok) { OnVerified(ok); });
    Log::Info(texts.verifying);
    return true;
}

Routine VerifyStep::AwaitAnswer(const Texts* texts, std::uint64_t timeout) {
    _last_time = NetworkHelper::GetTickCount();
    // The clock starts after the request, so connecting does not count. With a start at 5000 and a
    // timeout of 20000, the wait ends once the tick count is above 25000.
    co_await WaitUntil(
        [&] { return _status != Status::NONE || _closed || _last_time + timeout < NetworkHelper::GetTickCount(); });
    m_Drop.Disconnect();
    m_Answer.Disconnect();

    if (_status == Status::VERIFIED_SUCCESS) {
        errorcode = ERROR_NONE;
        Log::Info(texts->succeeded);
    } else if (_status == Status::VERIFIED_FAILED) {
        errorcode = ERROR_VERIFY;
        Log::Info(texts->refused);
    } else if (HasTimedOut()) {
        Log::Info(texts->timedOut);
    }
    // A drop outweighs an answer: if both came before the wait resumed, even a success becomes
    // `ERROR_NETWORK`.
    if (_closed) {
        errorcode = ERROR_NETWORK;
        Log::Info(texts->dropped);
    }
}

Routine ProcessLoginVerify::Run() {
    // Static because this function is no coroutine itself and has returned by the time the table
    // is read.
    static constexpr Texts kTexts = {
        .connecting = "登录服务器连接中...",
        .connectFailed = "登录服务器连接失败",
        .connected = "登录服务器连接成功",
        .verifying = "登录服务器验证中...",
        .succeeded = "登录服务器验证成功",
        .refused = "登录服务器验证失败",
        .timedOut = "登录服务器验证超时",
        .dropped = "登录服务器验证断开",
    };
    return AskLoginServer(&kTexts, &m_Manager.LoginVerifiedHandler, &LoginManager::LoginVerifyReq, kVerifyTimeout);
}

Routine ProcessLoginRolesSync::Run() {
    static constexpr Texts kTexts = {
        .connecting = "登录角色同步服务器连接中...",
        .connectFailed = "登录角色同步服务器连接失败",
        .connected = "登录角色同步服务器连接成功",
        .verifying = "登录角色同步服务器同步中...",
        .succeeded = "登录角色同步服务器同步成功",
        .refused = "登录角色同步服务器同步失败",
        .timedOut = "登录角色同步服务器同步超时",
        .dropped = "登录角色同步服务器同步断开",
    };
    return AskLoginServer(&kTexts, &m_Manager.LoginRolesSyncHandler, &LoginManager::LoginRolesReq, kSyncTimeout);
}

Routine ProcessGameVerify::Run() {
    const std::vector<ServerAddress> servers =
        ServerAddress::Shuffled(Client::GameUrls.value_or(std::vector<std::string>()));
    for (const ServerAddress& server : servers) {
        co_await Verify(&server);
        const bool isOverloaded = m_Manager.errorcode_verify == LoginManager::VERIFY_ERROR_GAME_OVERLOAD;
        // An unreachable first server and an overloaded second lead on to the third, while a
        // refusal for another reason ends the loop. If all are passed over, the last attempt's
        // error stays.
        if (errorcode == ERROR_NONE || (errorcode == ERROR_VERIFY && !isOverloaded)) co_return;
    }
}

Routine ProcessGameVerify::Verify(const ServerAddress* server) {
    static constexpr Texts kTexts = {
        .connecting = "游戏服务器[{0}:{1}]连接中...",
        .connectFailed = "游戏服务器[{0}:{1}]连接失败",
        .connected = "游戏服务器[{0}:{1}]连接成功",
        .verifying = "游戏服务器验证中...",
        .succeeded = "游戏服务器验证成功",
        .refused = "游戏服务器验证失败",
        .timedOut = "游戏服务器验证超时",
        .dropped = "游戏服务器验证断开",
    };
    Log::Info(kTexts.connecting, server->host, server->port);
    Routine open = Net::Instance()->Open(server->host, server->port);
    co_await open;
    if (!Subscribe(m_Manager.GameVerifiedHandler, kTexts, server->host, server->port)) co_return;
    m_Manager.GameVerifyReq(true);
    co_await AwaitAnswer(&kTexts, kVerifyTimeout);
}

Routine ProcessGameReverify::Run() {
    static constexpr Texts kTexts = {
        .connecting = "游戏服务器重新连接中...",
        .connectFailed = "游戏服务器重新连接失败",
        .connected = "游戏服务器重新连接成功",
        .verifying = "游戏服务器重新验证中...",
        .succeeded = "游戏服务器重新验证成功",
        .refused = "游戏服务器重新验证失败",
        .timedOut = "游戏服务器重新验证超时",
        .dropped = "游戏服务器重新验证断开",
    };
    const Ref<Net> net = Net::Instance();
    Log::Info(kTexts.connecting);
    net->ResetSeqAndWaitRestore();
    co_await net->Connect();
    if (!Subscribe(m_Manager.GameVerifiedHandler, kTexts)) co_return;

    net->SetUseReverifyingSeq(true);
    m_Manager.GameVerifyReq(false);
    // Lowered before the coroutine suspends, so that the flag covers this one request and nothing
    // sent during the wait.
    net->SetUseReverifyingSeq(false);
    co_await AwaitAnswer(&kTexts, kVerifyTimeout);
    // The handlers are already detached here, so this disconnect does not set `_closed`.
    if (HasTimedOut()) net->Disconnect();
}

Routine ProcessDataRetrans::Run() {
    Net::Instance()->RetransCmd();
    Success = true;
    co_await NextFrame();
}
