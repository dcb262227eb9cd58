/*
 * Appends a CRC-32 to a Detour tile when encoding, and refuses a file whose checksum does not
 * match when decoding.
 */
#include "platform/navigation/nav_mesh_data.h"

#include <recastnavigation/DetourNavMesh.h>
#include <zlib.h>

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr size_t kChecksumSize = 4;

}  // namespace

Ref<NavMeshData> NavMeshData::Decode(ByteView file, std::string_view source) {
    // Also keeps the subtraction below from wrapping around on a file shorter than the checksum.
    if (file.size() < sizeof(dtMeshHeader) + kChecksumSize) throw ContentError("{0}: not a navigation mesh", source);
    const ByteView tile = file.first(file.size() - kChecksumSize);
    // Encoding the tile again and comparing saves a second routine that knows the checksum's
    // layout.
    if (!std::ranges::equal(Encode(tile), file)) throw ContentError("{0}: the navigation mesh is damaged", source);
    return CreateAsset<NavMeshData>(Bytes(tile.begin(), tile.end()));
}

Bytes NavMeshData::Encode(ByteView tile) {
    const uLong checksum = crc32_z(0, tile.data(), tile.size());
    Bytes file(tile.begin(), tile.end());
    // Lowest byte first on every machine: 0x12345678 is stored as 78 56 34 12.
    for (size_t i = 0; i < kChecksumSize; ++i) file.push_back(static_cast<std::uint8_t>(checksum >> (8 * i)));
    return file;
}

}  // namespace engine
