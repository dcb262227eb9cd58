/*
 * Writes and reads unsigned integers with the lowest byte first, whatever the machine's own byte
 * order.
 */
#pragma once

#include <concepts>

#include "platform/base/bytes.h"

namespace KavoGame::Network {

template <std::unsigned_integral T>
void AppendLittleEndian(engine::Bytes& bytes, T number) {
    for (size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

// The caller must make sure that offset + sizeof(T) bytes exist. The bytes 2C 01 read as a 16-bit
// number give 300.
template <std::unsigned_integral T>
T ReadLittleEndian(engine::ByteView bytes, size_t offset) {
    T number = 0;
    for (size_t i = 0; i < sizeof(T); ++i) number |= static_cast<T>(bytes[offset + i]) << (8 * i);
    return number;
}

}  // namespace KavoGame::Network
