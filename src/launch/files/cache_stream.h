#pragma once

#include <istream>

#include "platform/base/bytes.h"

/// One read buffer for all file digests, so that many files cost one allocation. Main thread only.
class CacheStream {
public:
    /// The shared buffer, made on first use. Asking for it while a read fills it is logged, since the reader's bytes
    /// would change under it, but it is handed out all the same.
    static engine::Bytes& Stream();
    /// Whether a read is filling the buffer.
    static bool IsBusy();

    /// The rest of the input, valid until the next call. Throws when less can be read than the input holds.
    static engine::ByteView Read(std::istream& input);
    /// Gives the buffer's memory back.
    static void Clear();
};
