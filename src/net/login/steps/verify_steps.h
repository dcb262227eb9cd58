#pragma once

#include "platform/scene/common.h"

class LoginManager;
struct ServerAddress;

/// One attempt to connect, send a request and wait for the server's yes or no. It listens only while it waits, and
/// stops listening when it is dropped.
class VerifyStep {
public:
    enum ErrorCode { ERROR_NONE = 0, ERROR_NETWORK = 1, ERROR_VERIFY = 2, ERROR_SYNC = 2 };

    explicit VerifyStep(LoginManager& manager) : m_Manager(manager) {}

    ErrorCode errorcode = ERROR_NETWORK;

protected:
    /// What is logged on the way.
    struct Texts {
        const char* connecting;
        const char* connectFailed;
        const char* connected;
        const char* verifying;
        const char* succeeded;
        const char* refused;
        const char* timedOut;
        const char* dropped;
    };

    /// Opens the link to a login server, sends the request and waits.
    Routine AskLoginServer(const Texts* texts, Signal<bool>* answer, void (LoginManager::*request)(),
                           std::uint64_t timeout);
    /// Logs how a connect has ended, and if it is made starts listening for `answer`.
    bool Subscribe(Signal<bool>& answer, const Texts& texts, const std::string& host = {}, int port = 0);
    Routine AwaitAnswer(const Texts* texts, std::uint64_t timeout);
    bool HasTimedOut() const { return _status == Status::NONE && !_closed; }

    LoginManager& m_Manager;

private:
    enum class Status { NONE, VERIFIED_SUCCESS, VERIFIED_FAILED };

    void OnDisconnect() { _closed = true; }
    void OnVerified(bool ok) { _status = ok ? Status::VERIFIED_SUCCESS : Status::VERIFIED_FAILED; }

    std::uint64_t _last_time = 0;
    bool _closed = false;
    Status _status = Status::NONE;
    ScopedConnection m_Drop;
    ScopedConnection m_Answer;
};

/// The account and password, on a login server.
class ProcessLoginVerify : public VerifyStep {
public:
    static constexpr std::uint64_t kVerifyTimeout = 20000;

    using VerifyStep::VerifyStep;
    Routine Run();
};

/// The account's roles, from a login server.
class ProcessLoginRolesSync : public VerifyStep {
public:
    static constexpr std::uint64_t kSyncTimeout = 20000;

    using VerifyStep::VerifyStep;
    Routine Run();
};

/// The token, on the zone's game servers in turn. Those that are overloaded or out of reach are passed over.
class ProcessGameVerify : public VerifyStep {
public:
    static constexpr std::uint64_t kVerifyTimeout = 10000;

    using VerifyStep::VerifyStep;
    Routine Run();

private:
    Routine Verify(const ServerAddress* server);
};

/// The token again, on the game server whose connection was lost.
class ProcessGameReverify : public VerifyStep {
public:
    static constexpr std::uint64_t kVerifyTimeout = 5000;

    using VerifyStep::VerifyStep;
    Routine Run();
};

/// After the re-verify, sends what the server has not acknowledged.
class ProcessDataRetrans {
public:
    Routine Run();

    bool Success = false;
};
