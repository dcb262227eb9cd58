#pragma once

#include "platform/base/bytes.h"

namespace KavoGame::Util {

/// The clock of the network's time-outs, and packet dumps for debugging.
class NetworkHelper {
public:
    /// Milliseconds since 1970-01-01 UTC.
    static std::uint64_t GetTickCount();

    /// Log a packet's header and bytes. The bytes of those that carry a password or a token are left out.
    static void PrintDataSend(engine::ByteView data);
    static void PrintDataRecv(engine::ByteView data);
};

}  // namespace KavoGame::Util
