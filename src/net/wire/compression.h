#pragma once

#include "platform/base/bytes.h"

namespace KavoGame::Network {

/// One frame could otherwise inflate to about 64 MB.
inline constexpr size_t kMaxInflatedSize = 16 << 20;

/// A zlib stream at the default level.
engine::Bytes Compress(engine::ByteView data);
/// Throws for bytes that are no whole zlib stream, or that inflate beyond `kMaxInflatedSize`.
engine::Bytes Uncompress(engine::ByteView data);

}  // namespace KavoGame::Network
