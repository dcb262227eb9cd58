#pragma once

#include "net/wire/rc4.h"
#include "platform/base/error.h"

namespace KavoGame::Network {

/// The two keystreams of one connection. Each direction may be used from a thread of its own.
class Crypt {
public:
    static constexpr size_t kKeySize = 8;

    explicit Crypt(engine::ByteView key) { SetKey(key); }

    /// Throws for a key of another size.
    static void CheckKey(engine::ByteView key) {
        if (key.size() != kKeySize) throw engine::Error("the link key has {0} bytes, not {1}", key.size(), kKeySize);
    }

    void SetKey(engine::ByteView key) {
        CheckKey(key);
        _rc4_enc.SetKey(key);
        _rc4_dec.SetKey(key);
    }

    void Encrypt(std::span<std::uint8_t> data) { _rc4_enc.Crypt(data); }
    void Decrpty(std::span<std::uint8_t> data) { _rc4_dec.Crypt(data); }

private:
    RC4 _rc4_enc;
    RC4 _rc4_dec;
};

}  // namespace KavoGame::Network
