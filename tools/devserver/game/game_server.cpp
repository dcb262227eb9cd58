/*
 * Runs the game side of a login: a token opens a session, the session waits in a queue, and its
 * player then lists, creates, removes and enters roles. `OnPacket` sends token logins to
 * `VerifyToken` and hands the rest to `Serve` with the session found by its connection. A session
 * refers to an account in the shared `Accounts`, so its roles outlive it. Answers within a session
 * go through its `Conversation`, which numbers them and can repeat them after a reconnect.
 */
#include "devserver/game/game_server.h"

#include "net/wire/packet.pb.h"
#include "platform/os/clocks.h"

using namespace engine;
using namespace Packet;

namespace devserver {
namespace {

constexpr int kSilentSource = -1;
constexpr std::uint32_t kCoinsKey = 2;
constexpr std::uint32_t kLevelKey = 5;
// Sent anew each time a role is entered; a role keeps no values of its own here.
constexpr std::pair<std::uint32_t, int> kStartingValues[] = {{kCoinsKey, 100}, {kLevelKey, 1}};

void SyncTime(Conversation& conversation) {
    ServerTimeSync sync;
    sync.set_time(Clocks::EpochMilliseconds());
    sync.set_local_time(Clocks::LocalNow().ToMilliseconds());
    conversation.Send(SERVERTIME_SYNC, sync);
}

void SyncPlayer(Conversation& conversation, const Role& role) {
    PlayerBaseInfoSync info;
    info.set_id(role.id);
    info.set_role(role.profession);
    info.set_nickname(role.nickname);
    info.set_createtime(role.createTime);
    conversation.Send(PLAYER_BASEINFO_SYNC, info);

    PlayerValuesSync values;
    values.set_source(kSilentSource);
    for (const auto& [key, value] : kStartingValues) {
        PlayerValuesSync::Value& entry = *values.add_values();
        entry.set_key(key);
        entry.set_value(value);
    }
    conversation.Send(PLAYER_VALUES_SYNC, values);
}

}  // namespace

void GameServer::Broadcast(std::uint16_t id, const Message& message) {
    // For a lost connection, the conversation holds the message until the client resumes.
    for (Session& session : m_Sessions) session.conversation.Send(id, message);
}

void GameServer::OnPacket(const PeerPtr& peer, const PacketData& packet) {
    // Comes before the lookup, because a new connection has no session until its token is
    // accepted.
    if (packet._head._id == TOKEN_LOGIN_REQ) return VerifyToken(peer, packet);
    const auto session = std::ranges::find_if(m_Sessions, [&](Session& each) { return each.conversation.IsOn(peer); });
    if (session == m_Sessions.end()) return;
    // Must precede `Serve`, so that the answers already acknowledge this packet.
    session->conversation.Note(packet);
    Serve(*session, packet);
}

// An id without a case gets no answer, though `Note` has already recorded its number. `session`
// may be gone after a logout, so nothing may use it afterwards.
void GameServer::Serve(Session& session, const PacketData& packet) {
    switch (packet._head._id) {
        case CLIENT_PING: return session.conversation.Send(CLIENT_PING, ClientPing());
        // Moves up before telling: a player who joined at 2 has been told 2, hears 1 after the
        // first request, and is told that the game is ready after the second.
        case QUEUEINFO_REQ: --session.placeInQueue; return TellPlaceInQueue(session);
        case LISTROLE_REQ: return ListRoles(session);
        case CREATEROLE_REQ: return CreateRole(session, packet);
        case REMOVEROLE_REQ: return RemoveRole(session, packet);
        case ENTERROLE_REQ: return EnterRole(session, packet);
        case SCRIPTCALL_NTF: return session.conversation.Send(SCRIPTCALL_NTF, Read<ScriptCallNtf>(packet));
        case LOGOUT_REQ: return EndSession(session, LogoutNtf::LOGOUT_ACTIVE);
    }
}

// A first login opens a new session and replaces any earlier one of the account. A later one only
// resumes, so it fails with `VERIFY_ERROR` when no session is left.
void GameServer::VerifyToken(const PeerPtr& peer, const PacketData& packet) {
    const auto request = Read<TokenLoginReq>(packet);
    Account* const account = m_Accounts.Verify(request.token());
    const auto earlier = std::ranges::find(m_Sessions, account, [](Session& each) { return &each.account; });
    const bool hasEarlier = earlier != m_Sessions.end();

    TokenLoginRep answer;
    // Overload turns away first logins only; a client that reconnects can still resume.
    if (request.isfirst() && isOverloaded) answer.set_errcode(TokenLoginRep::LOAD_ERROR);
    // Runs second, so that a bad token is reported as such even under overload.
    if (!account || (!request.isfirst() && !hasEarlier)) answer.set_errcode(TokenLoginRep::VERIFY_ERROR);
    // A refused login has no conversation to number its answer, hence the plain `Answer`.
    if (answer.errcode() != TokenLoginRep::SUCCESS) return Answer(*peer, packet, TOKEN_LOGIN_REP, answer);
    if (!request.isfirst()) return earlier->conversation.Resume(peer, packet, TOKEN_LOGIN_REP, answer);

    // Ends the old session before the new one is added, since `earlier` is found by account and
    // there is to be one session for each. The old client is told why.
    if (hasEarlier) EndSession(*earlier, LogoutNtf::LOGOUT_REPLACE);
    m_Sessions.push_back({Conversation(peer, packet), *account, request.zone(), queueLength});
    Session& session = m_Sessions.back();
    session.conversation.Send(TOKEN_LOGIN_REP, answer);
    SyncTime(session.conversation);
    TellPlaceInQueue(session);
}

// The notice must go out first, because the conversation disappears with the session. The
// connection stays open, but only another token login is served on it.
void GameServer::EndSession(Session& session, int reason) {
    LogoutNtf notice;
    notice.set_reason(static_cast<LogoutNtf::Reason>(reason));
    session.conversation.Send(LOGOUT_NTF, notice);
    // Compares addresses, which stay the same in a `std::list` while other sessions come and go.
    m_Sessions.remove_if([&](const Session& each) { return &each == &session; });
}

void GameServer::TellPlaceInQueue(Session& session) {
    if (session.placeInQueue <= 0) return session.conversation.Send(GAMEREADY_NTF, GameReadyNtf());
    QueueInfoSync sync;
    sync.set_waitnum(session.placeInQueue);
    session.conversation.Send(QUEUEINFO_SYNC, sync);
}

void GameServer::ListRoles(Session& session) const {
    ListRoleRep answer;
    if (isListingRefused) {
        answer.set_errcode(ListRoleRep::UNKNOWN_ERROR);
        return session.conversation.Send(LISTROLE_REP, answer);
    }
    for (const Role& role : session.account.roles) {
        // An account holds the roles of all zones, and the player sees those of the zone given at
        // login. An empty list is still a success.
        if (role.zone != session.zone) continue;
        ListRoleRep::RoleInfo& entry = *answer.add_rolelist();
        entry.set_id(role.id);
        entry.set_nickname(role.nickname);
        entry.set_role(role.profession);
    }
    session.conversation.Send(LISTROLE_REP, answer);
}

void GameServer::CreateRole(Session& session, const PacketData& packet) {
    const auto request = Read<CreateRoleReq>(packet);
    CreateRoleRep answer;
    // Only an empty nickname is refused; one that is already taken is accepted.
    if (request.nickname().empty()) {
        answer.set_errcode(CreateRoleRep::PARAM_ERROR);
    } else {
        const Role& role = m_Accounts.CreateRole(session.account, session.zone, request.nickname(), request.role());
        answer.set_roleid(role.id);
        answer.set_nickname(role.nickname);
        answer.set_create_time(role.createTime);
    }
    session.conversation.Send(CREATEROLE_REP, answer);
}

void GameServer::RemoveRole(Session& session, const PacketData& packet) {
    RemoveRoleRep answer;
    answer.set_roleid(Read<RemoveRoleReq>(packet).roleid());
    // Removing the same role twice gives 0 the second time, and so `PARAM_ERROR`.
    const size_t removed = std::erase_if(session.account.roles, [&](Role& role) { return role.id == answer.roleid(); });
    if (removed == 0) answer.set_errcode(RemoveRoleRep::PARAM_ERROR);
    session.conversation.Send(REMOVEROLE_REP, answer);
}

void GameServer::EnterRole(Session& session, const PacketData& packet) {
    EnterRoleRep answer;
    if (const Role* role = session.account.FindRole(Read<EnterRoleReq>(packet).roleid())) {
        // The player's data is sent ahead of the answer, so the client has it when it learns that
        // it has entered.
        SyncPlayer(session.conversation, *role);
    } else {
        answer.set_errcode(EnterRoleRep::PARAM_ERROR);
    }
    session.conversation.Send(ENTERROLE_REP, answer);
}

}  // namespace devserver
