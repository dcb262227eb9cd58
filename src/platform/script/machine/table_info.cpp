/*
 * Keeps the members of a declared table, found by name or created on first use, and can hand them
 * over to another table.
 */
#include "platform/script/machine/table_info.h"

namespace engine::script {

std::string TableInfo::Name() const {
    return path.substr(path.rfind('.') + 1);
}

Member& TableInfo::GetMember(std::string_view name) {
    for (const auto& member : members) {
        if (member->name == name) return *member;
    }
    // Members are held by pointer, so this reference and the accessors' pointers to their member
    // survive the growth of the vector.
    return *members.emplace_back(std::make_unique<Member>(*this, name));
}

void TableInfo::TakeMembersOf(TableInfo& other) {
    std::ranges::copy(std::exchange(other.callbackTypes, {}), std::back_inserter(callbackTypes));
    for (auto& member : std::exchange(other.members, {})) {
        // Without this the member would still point to the table it was taken from.
        member->table = this;
        members.push_back(std::move(member));
    }
}

}  // namespace engine::script
