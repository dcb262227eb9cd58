#pragma once

#include <string_view>

#include "platform/base/bytes.h"
#include "platform/scene/asset.h"

namespace engine {

/// A baked navigation mesh. Its file is one Detour tile followed by the tile's CRC-32, since Detour trusts every
/// index in it.
class NavMeshData : public Asset {
public:
    /// Throws `ContentError` naming `source`.
    static Ref<NavMeshData> Decode(ByteView file, std::string_view source);
    static Bytes Encode(ByteView tile);

    explicit NavMeshData(Bytes tile) : m_Tile(std::move(tile)) {}

    const Bytes& GetTile() const { return m_Tile; }

private:
    Bytes m_Tile;
};

}  // namespace engine
