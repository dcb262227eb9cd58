#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Packet {
class Token;
}

namespace devserver {

struct Role {
    std::uint64_t id = 0;
    int zone = 0;
    std::string nickname;
    int profession = 0;
    std::uint64_t createTime = 0;  // in seconds since 1970
};

struct Account {
    Role* FindRole(std::uint64_t roleId);

    std::uint64_t id = 0;
    std::string password;
    /// Random, and given only to those who have signed in.
    std::string signature;
    std::vector<Role> roles;
};

/// What the login server and the game servers both know. It lasts until the process ends.
class Accounts {
public:
    /// An unknown name is registered with that password. None for a known name with another one.
    Account* SignIn(const std::string& name, const std::string& password);
    /// None for a token that was not issued here.
    Account* Verify(const Packet::Token& token);
    const Role& CreateRole(Account& account, int zone, std::string nickname, int profession);

private:
    std::map<std::string, Account> m_ByName;
    // Beyond what a double holds exactly, so that a script that rounds an id is found out here.
    std::uint64_t m_NextId = (1ULL << 60) + 1;
};

}  // namespace devserver
