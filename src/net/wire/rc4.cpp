#include "net/wire/rc4.h"

#include <numeric>

namespace KavoGame::Network {

void RC4::SetKey(engine::ByteView key) {
    m_Key = {};
    auto& state = m_Key.state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
}

void RC4::Crypt(std::span<std::uint8_t> data) {
    // The indices are copied, or the compiler would reload them after every byte written.
    auto& state = m_Key.state;
    std::uint8_t x = m_Key.x;
    std::uint8_t y = m_Key.y;
    for (std::uint8_t& byte : data) {
        ++x;
        y += state[x];
        std::swap(state[x], state[y]);
        byte ^= state[static_cast<std::uint8_t>(state[x] + state[y])];
    }
    m_Key.x = x;
    m_Key.y = y;
}

}  // namespace KavoGame::Network
