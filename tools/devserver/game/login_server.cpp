/*
 * Answers logins with a token and lists the roles behind a token, keeping no state for a
 * connection. `Login` checks the request and picks between a password and a channel login, which
 * both end in `SignIn`. The token they return is what `ListRoles` verifies against the same
 * `Accounts`.
 */
#include "devserver/game/login_server.h"

#include "net/wire/packet.pb.h"
#include "platform/base/json.h"

using namespace engine;
using namespace Packet;

namespace devserver {
namespace {

// The account name that marks a channel login; the password field then holds JSON with the user
// and session.
constexpr std::string_view kChannelAccount = "undefined";

/// The empty text when the login data lacks it.
std::string ChannelValue(const std::string& loginData, const char* key) {
    // With exceptions off, malformed text gives a discarded value, for which `contains` is false.
    // From {"id": "u1", "token": 5}, "id" gives u1, while "token" counts as lacking because it is
    // no string.
    const Json data = Json::parse(loginData, nullptr, false);
    return data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
}

LoginRep Refusal(LoginRep::ErrorCode code) {
    LoginRep answer;
    answer.set_errcode(code);
    return answer;
}

LoginRep SignIn(Accounts& accounts, const std::string& name, const std::string& password, int platform) {
    const Account* account = accounts.SignIn(name, password);
    // An unknown name has just been registered, so this means a known name with another password.
    if (!account) return Refusal(LoginRep::PASSWORD_ERROR);

    LoginRep answer;
    Token& token = *answer.mutable_token();
    token.set_signature(account->signature);
    token.set_accid(account->id);
    token.set_platform(platform);
    // `Accounts::Verify` looks the account up by this name and then compares the signature, so a
    // token needs both.
    token.set_accname(name);
    return answer;
}

/// There is no channel to ask here, so every session counts as its user's own.
LoginRep SignInByChannel(Accounts& accounts, const LoginReq& request) {
    const std::string user = ChannelValue(request.password(), "id");
    const std::string session = ChannelValue(request.password(), "token");
    if (user.empty() || session.empty()) return Refusal(LoginRep::PARAM_ERROR);

    // The prefix sets channel users apart from plain names: user 42 gets the account "channel:42",
    // not "42".
    LoginRep answer = SignIn(accounts, "channel:" + user, "", request.platform());
    answer.set_userid(user);
    answer.set_username(user);
    answer.set_usertoken(session);
    return answer;
}

LoginRep Login(Accounts& accounts, const LoginReq& request) {
    if (request.account().empty() || request.password().empty()) return Refusal(LoginRep::PARAM_ERROR);
    if (request.account() == kChannelAccount) return SignInByChannel(accounts, request);
    return SignIn(accounts, request.account(), request.password(), request.platform());
}

LoginRolesRep ListRoles(Accounts& accounts, const LoginRolesReq& request) {
    LoginRolesRep answer;
    const Account* account = accounts.Verify(request.token());
    if (!account) {
        answer.set_errcode(LoginRolesRep::VERIFY_ERROR);
        return answer;
    }
    // Unlike the game server's list, this one covers all zones, and so each entry names its own.
    for (const Role& role : account->roles) {
        LoginRolesRep::Role& entry = *answer.add_roles();
        entry.set_zone(role.zone);
        entry.set_id(role.id);
        entry.set_nickname(role.nickname);
        // Roles store no level; 1 is also the level that the game server sends on entering.
        entry.set_level(1);
        entry.set_timestamp(role.createTime);
    }
    return answer;
}

}  // namespace

// Requests with any other id are left unanswered.
void LoginServer::OnPacket(const PeerPtr& peer, const PacketData& packet) {
    switch (packet._head._id) {
        case LOGIN_REQ: return Answer(*peer, packet, LOGIN_REP, Login(m_Accounts, Read<LoginReq>(packet)));
        case LOGINROLES_REQ:
            return Answer(*peer, packet, LOGINROLES_REP, ListRoles(m_Accounts, Read<LoginRolesReq>(packet)));
    }
}

}  // namespace devserver
