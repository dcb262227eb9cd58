/*
 * Ties each RootType value to its enumerator name and to the node's name in a model, through one
 * table indexed by the value. A new enumerator therefore needs its row at the same position, or
 * every later value would give the wrong node.
 */
#include "world/characters/actors/root_type.h"

namespace {

struct RootName {
    std::string_view type;
    std::string_view node;
};

// In the order of `RootType`.
constexpr RootName m_sRootNames[] = {
    {"ROOT", "Root"},
    {"BODY", "Body"},
    {"SHADOW", "Shadow"},
    {"SALARM", "SAlarm"},
    {"CHEST", "Bip01 Spine1"},
    {"CAST", "Socket_Cast"},
    {"HEAD", "Socket_Head"},
    {"SOCKET_001", "Socket_001"},
    {"SOCKET_002", "Socket_002"},
    {"SOCKET_003", "Socket_003"},
    {"SOCKET_004", "Socket_004"},
    {"SOCKET_005", "Socket_005"},
    {"SOCKET_006", "Socket_006"},
    {"SOCKET_007", "Socket_007"},
    {"SOCKET_008", "Socket_008"},
    {"SOCKET_009", "Socket_009"},
    {"SOCKET_010", "Socket_010"},
    {"SOCKET_011", "Socket_011"},
    {"SOCKET_012", "Socket_012"},
    {"SOCKET_013", "Socket_013"},
    {"SOCKET_014", "Socket_014"},
    {"SOCKET_015", "Socket_015"},
    {"SOCKET_016", "Socket_016"},
    {"SOCKET_017", "Socket_017"},
    {"SOCKET_018", "Socket_018"},
    {"SOCKET_019", "Socket_019"},
    {"SOCKET_020", "Socket_020"},
    {"NAME_01", "Name_01"},
    {"ROOT_BUFF", "RootBuff"},
    {"COLLIDER", "Collider"},
    {"EYE_01", "Eye_01"},
    {"EYE_02", "Eye_02"},
    {"MOUTH_01", "Mouth_01"},
};

}  // namespace

engine::EnumNames NamesOf(RootType) {
    engine::EnumNames names;
    // The size is read before the row is appended, so it equals the row's index: ROOT gets 0, BODY
    // 1.
    for (const RootName& name : m_sRootNames) names.emplace_back(name.type, names.size());
    return names;
}

std::string_view NodeNameOf(RootType type) {
    // A negative value turns into a huge index here, so the one upper bound check covers it too.
    const auto index = static_cast<size_t>(type);
    return index < std::size(m_sRootNames) ? m_sRootNames[index].node : std::string_view();
}
