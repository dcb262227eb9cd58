/*
 * Encodes and decodes single wire-format values for scripts: varints, zigzag numbers, tags and
 * fixed-width numbers. The functions that produce bytes return them through `PushEncoded`. Those
 * that read bytes use a `Decoder` and also return the position after the value, which a script can
 * hand to the next call to step through a message. The zigzag functions map number to number and
 * touch no bytes, so they are combined with the varint functions.
 */
#include "platform/script/libraries/pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "platform/script/binder/primitives.h"
#include "platform/script/libraries/library_function.h"

namespace engine::script {
namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

// A varint carries seven bits in each byte, so 64 bits need up to ten bytes.
constexpr int kLongestValue = 10;
// A 32-bit tag keeps its lowest three bits for the wire type, which leaves 29 for the field
// number.
constexpr int kLargestFieldNumber = (1 << 29) - 1;
constexpr int kLargestWireType = WireFormatLite::WIRETYPE_FIXED32;

// The order must match `kFixedNames`, because the index that `luaL_checkoption` finds there is
// cast to this type.
enum class Fixed { Fixed32, Sfixed32, Float, Fixed64, Sfixed64, Double };
constexpr const char* kFixedNames[] = {"fixed32", "sfixed32", "float", "fixed64", "sfixed64", "double", nullptr};

// `Number` is deduced from `write` alone and `value` converts to it, so a signed -1 reaches the
// 64-bit varint writer as its unsigned bit pattern.
template <class Number>
int PushEncoded(lua_State* lua, std::uint8_t* (*write)(Number, std::uint8_t*), std::type_identity_t<Number> value) {
    std::uint8_t bytes[kLongestValue];
    PushString(lua, AsText({bytes, write(value, bytes)}));
    return 1;
}

/// Reads from the text at `index`, at the position (from 1) in the argument after it.
class Decoder {
public:
    Decoder(lua_State* lua, int index) : m_Lua(lua), m_Start(luaL_optinteger(lua, index + 1, 1)) {
        size_t size = 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(luaL_checklstring(lua, index, &size));
        // A position just past the end is refused too, so a script has to stop once the position
        // exceeds the text's length. An empty text has no valid position.
        luaL_argcheck(lua, m_Start >= 1 && static_cast<size_t>(m_Start) <= size, index + 1,
                      "position outside the text");
        // With 5 bytes and position 3, the stream starts at offset 2 and has 3 bytes left. After a
        // value of 2 bytes, `Finish` pushes 3 + 2 = 5.
        m_Input.emplace(bytes + m_Start - 1, static_cast<int>(size - (m_Start - 1)));
    }

    template <class Number>
    Number Read(bool (CodedInputStream::*read)(Number*)) {
        Number value = 0;
        if (!((*m_Input).*read)(&value)) throw ScriptError("pb: no whole value at position {0}", m_Start);
        return value;
    }

    /// Pushes the next position after `results` values, and returns how many there are then.
    int Finish(int results = 1) const {
        lua_pushinteger(m_Lua, m_Start + m_Input->CurrentPosition());
        return results + 1;
    }

private:
    lua_State* m_Lua;
    lua_Integer m_Start;
    std::optional<CodedInputStream> m_Input;
};

int EncodeVarint(lua_State* lua) {
    return PushEncoded(lua, CodedOutputStream::WriteVarint64ToArray, ReadInteger64(lua, 1));
}

// The flag changes only how the 64 bits are handed to Lua: the ten bytes written for -1 stand for
// 18446744073709551615 when unsigned and for -1 when signed.
template <bool kIsUnsigned>
int DecodeVarint(lua_State* lua) {
    Decoder decoder(lua, 1);
    PushInteger64(lua, decoder.Read(&CodedInputStream::ReadVarint64), kIsUnsigned);
    return decoder.Finish();
}

// Maps 0, -1, 1, -2 to 0, 1, 2, 3, so that small negative numbers get short varints.
int EncodeZigZag(lua_State* lua) {
    PushInteger64(lua, WireFormatLite::ZigZagEncode64(ReadInteger64(lua, 1)), true);
    return 1;
}

int DecodeZigZag(lua_State* lua) {
    PushInteger64(lua, WireFormatLite::ZigZagDecode64(ReadInteger64(lua, 1)), false);
    return 1;
}

int EncodeTag(lua_State* lua) {
    const lua_Number field = luaL_checknumber(lua, 1);
    const lua_Number wireType = luaL_checknumber(lua, 2);
    // The ranges are tested on the Lua numbers before the casts, since casting a number outside
    // the range of `int` is undefined. NaN fails these tests as well.
    luaL_argcheck(lua, field >= 1 && field <= kLargestFieldNumber, 1, "no such field number");
    luaL_argcheck(lua, wireType >= 0 && wireType <= kLargestWireType, 2, "no such wire type");
    const auto type = static_cast<WireFormatLite::WireType>(static_cast<int>(wireType));
    return PushEncoded(lua, CodedOutputStream::WriteTagToArray, WireFormatLite::MakeTag(static_cast<int>(field), type));
}

int DecodeTag(lua_State* lua) {
    Decoder decoder(lua, 1);
    // A tag of 10 gives field number 1 (10 >> 3) and wire type 2 (10 & 7). With the next position
    // that makes three results.
    const std::uint32_t tag = decoder.Read(&CodedInputStream::ReadVarint32);
    lua_pushinteger(lua, WireFormatLite::GetTagFieldNumber(tag));
    lua_pushinteger(lua, tag & WireFormatLite::kTagTypeMask);
    return decoder.Finish(2);
}

int EncodeFixed(lua_State* lua) {
    const auto write32 = CodedOutputStream::WriteLittleEndian32ToArray;
    const auto write64 = CodedOutputStream::WriteLittleEndian64ToArray;
    switch (static_cast<Fixed>(luaL_checkoption(lua, 1, nullptr, kFixedNames))) {
        case Fixed::Fixed32:
        // Both kinds write the same 32 bits; the sign matters only in decoding.
        case Fixed::Sfixed32: return PushEncoded(lua, write32, ReadInteger32(lua, 2));
        case Fixed::Float: return PushEncoded(lua, write32, WireFormatLite::EncodeFloat(luaL_checknumber(lua, 2)));
        case Fixed::Double: return PushEncoded(lua, write64, WireFormatLite::EncodeDouble(luaL_checknumber(lua, 2)));
        default: return PushEncoded(lua, write64, ReadInteger64(lua, 2));
    }
}

int DecodeFixed(lua_State* lua) {
    const auto kind = static_cast<Fixed>(luaL_checkoption(lua, 1, nullptr, kFixedNames));
    Decoder decoder(lua, 2);
    const auto read32 = [&] { return decoder.Read(&CodedInputStream::ReadLittleEndian32); };
    const auto read64 = [&] { return decoder.Read(&CodedInputStream::ReadLittleEndian64); };
    switch (kind) {
        case Fixed::Fixed32: PushNumber(lua, read32()); break;
        // The bytes FF FF FF FF read as 4294967295, which the cast turns into -1.
        case Fixed::Sfixed32: PushNumber(lua, static_cast<std::int32_t>(read32())); break;
        case Fixed::Float: PushNumber(lua, WireFormatLite::DecodeFloat(read32())); break;
        case Fixed::Double: PushNumber(lua, WireFormatLite::DecodeDouble(read64())); break;
        default: PushInteger64(lua, read64(), kind == Fixed::Fixed64);
    }
    return decoder.Finish();
}

constexpr luaL_Reg kFunctions[] = {
    {"encode_varint", LibraryFunction<EncodeVarint>},
    {"decode_varint", LibraryFunction<DecodeVarint<true>>},
    {"decode_signed_varint", LibraryFunction<DecodeVarint<false>>},
    {"encode_zigzag", LibraryFunction<EncodeZigZag>},
    {"decode_zigzag", LibraryFunction<DecodeZigZag>},
    {"encode_tag", LibraryFunction<EncodeTag>},
    {"decode_tag", LibraryFunction<DecodeTag>},
    {"encode_fixed", LibraryFunction<EncodeFixed>},
    {"decode_fixed", LibraryFunction<DecodeFixed>},
    {nullptr, nullptr},
};

}  // namespace

int OpenPb(lua_State* lua) {
    luaL_newlib(lua, kFunctions);
    return 1;
}

}  // namespace engine::script
