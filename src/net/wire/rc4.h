#pragma once

#include <array>

#include "platform/base/bytes.h"

namespace KavoGame::Network {

/// The RC4 stream cipher. Enciphering and deciphering are the same operation.
class RC4 {
public:
    /// Starts the keystream from its beginning. The key must not be empty.
    void SetKey(engine::ByteView key);
    /// XORs the next bytes of the keystream into `data`.
    void Crypt(std::span<std::uint8_t> data);

private:
    struct KEY {
        std::array<std::uint8_t, 256> state{};
        std::uint8_t x = 0;
        std::uint8_t y = 0;
    };

    KEY m_Key;
};

}  // namespace KavoGame::Network
