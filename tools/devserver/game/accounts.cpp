/*
 * Keeps accounts and their roles in memory. `SignIn` finds or creates an account with a random
 * signature, and `Verify` later finds it again by the name and signature in a token. Accounts and
 * roles draw their ids from one counter, so an account and a role never share one.
 */
#include "devserver/game/accounts.h"

#include "net/wire/packet.pb.h"
#include "platform/os/clocks.h"
#include "platform/os/crypto.h"

using namespace engine;

namespace devserver {
namespace {

constexpr size_t kSignatureBytes = 16;

}  // namespace

// The pointer leads into `roles`, so adding or removing a role can invalidate it.
Role* Account::FindRole(std::uint64_t roleId) {
    const auto found = std::ranges::find(roles, roleId, &Role::id);
    return found == roles.end() ? nullptr : &*found;
}

Account* Accounts::SignIn(const std::string& name, const std::string& password) {
    if (!m_ByName.contains(name)) m_ByName[name] = {m_NextId++, password, ToHex(SecureRandomBytes(kSignatureBytes))};
    Account& account = m_ByName[name];
    return account.password == password ? &account : nullptr;
}

Account* Accounts::Verify(const Packet::Token& token) {
    const auto found = m_ByName.find(token.accname());
    const bool isOurs = found != m_ByName.end() && found->second.signature == token.signature();
    return isOurs ? &found->second : nullptr;
}

const Role& Accounts::CreateRole(Account& account, int zone, std::string nickname, int profession) {
    const std::uint64_t now = Clocks::EpochMilliseconds() / 1000;
    account.roles.push_back({m_NextId++, zone, std::move(nickname), profession, now});
    return account.roles.back();
}

}  // namespace devserver
