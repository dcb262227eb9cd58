/*
 * Tests protobuf for Lua on two levels: pb turns single values into wire bytes and back, and
 * protobuf_c does so for whole messages held in tables. The fixture parses a text descriptor in
 * C++, serialises it and registers it from Lua, after which messages are found by full name, such
 * as shop.Order. Simple values are compared with exact bytes, richer messages by a round trip, and
 * wrong input by its error text.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "support/script/script_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// next has the type of its own message, which allows nesting of any depth. prices is spelled out
// as descriptors hold a map: a repeated nested entry with map_entry set, the key as field 1 and
// the value as field 2.
constexpr const char* kShopTypes = R"(file {
    name: "shop.proto" package: "shop" syntax: "proto3"
    enum_type { name: "Kind" value { name: "NONE" number: 0 } value { name: "GEM" number: 2 } }
    message_type {
        name: "Order"
        field { name: "id" number: 1 type: TYPE_UINT64 }
        field { name: "note" number: 2 type: TYPE_BYTES }
        field { name: "counts" number: 3 type: TYPE_SINT32 label: LABEL_REPEATED }
        field { name: "kind" number: 4 type: TYPE_ENUM type_name: "Kind" }
        field { name: "next" number: 5 type: TYPE_MESSAGE type_name: "Order" }
        field { name: "prices" number: 6 type: TYPE_MESSAGE type_name: "PricesEntry" label: LABEL_REPEATED }
        nested_type {
            name: "PricesEntry" options { map_entry: true }
            field { name: "key" number: 1 type: TYPE_STRING } field { name: "value" number: 2 type: TYPE_DOUBLE }
        }
    }
})";

class Protobuf : public ScriptTest {
protected:
    Protobuf() {
        google::protobuf::FileDescriptorSet files;
        google::protobuf::TextFormat::ParseFromString(kShopTypes, &files);
        // The serialised set is binary and contains zero bytes, such as the number of NONE, so it
        // must reach Lua with its full length.
        SetGlobal("shopTypes", files.SerializeAsString());
        RunLua("_G.pb, _G.protobuf = require 'pb', require 'protobuf_c'; protobuf.register(shopTypes)");
    }
};

// 300 is 2 * 128 + 44, so the low group goes first with its top bit set, 0xAC, and then 0x02. As a
// varint -1 fills 64 bits, which takes ten groups of seven.
TEST_F(Protobuf, WireValuesHaveTheirKnownBytes) {
    // Decoders also return the next position, and the extra parentheses around decode_varint drop
    // it. The tag of field 16 with wire type 5 is 16 * 8 + 5 = 133, which needs two bytes, so the
    // value starts at 3 and its four bytes end before 7.
    RunLua(R"lua(
        check(pb.encode_varint(300), "\xAC\x02")
        check(#pb.encode_varint(-1), 10)
        check(pb.decode_signed_varint(pb.encode_varint(-1)), -1)
        check(tostring((pb.decode_varint(pb.encode_varint(-1)))), "18446744073709551615")
        check(pb.encode_zigzag(-2), 3)
        check(pb.decode_zigzag(3), -2)
        check(pb.encode_fixed("float", 1), "\0\0\x80\x3F")

        local bytes = pb.encode_tag(16, 5) .. pb.encode_fixed("sfixed32", -7)
        local field, wireType, at = pb.decode_tag(bytes)
        check(table.concat({ field, wireType, at, pb.decode_fixed("sfixed32", bytes, at) }, " "), "16 5 3 -7 7")
    )lua");
}

TEST_F(Protobuf, AMessageTravelsAsATable) {
    // 150 is written as 96 01 after tag 08; counts is packed behind tag 1A and length 2, with -1
    // and 1 in zigzag form as 1 and 2. An enum may be given by name but comes back as its number.
    // An unset string reads as "", an unset message as nil. The last input promises five bytes and
    // has two, which gives nil and not an error.
    RunLua(R"lua(
        check(protobuf.encode("shop.Order", { id = 150, counts = { -1, 1 } }), "\x08\x96\x01\x1A\x02\x01\x02")
        local sent = { id = uint64.new("18446744073709551615"), note = "a\0b", kind = "GEM", next = { id = 1 }, prices = { gem = 2.5 } }
        local order = protobuf.decode("shop.Order", protobuf.encode("shop.Order", sent))
        check(tostring(order.id), "18446744073709551615")
        check(order.note, "a\0b")
        check(order.kind, 2)
        check(order.prices.gem, 2.5)
        check(order.next.note, "")
        check(order.next.next, nil)
        check(protobuf.decode("shop.Order", "\x12\x05ab"), nil)
    )lua");
}

TEST_F(Protobuf, WrongInputIsAnErrorThatNamesIt) {
    // The byte 0x80 announces a further byte that never comes. A table that contains itself has no
    // end, so encoding has to stop at a depth limit before the native stack runs out.
    const std::pair<const char*, const char*> cases[] = {
        {"pb.decode_varint('\\x80')", "no whole value at position 1"},
        {"pb.decode_tag('a', 2)", "position outside"},
        {"protobuf.register('junk')", "not a descriptor set"},
        {"protobuf.encode('shop.Nothing', {})", "shop.Nothing"},
        {"protobuf.encode('shop.Order', { idd = 1 })", "has no field \"idd\""},
        {"protobuf.encode('shop.Order', { counts = { {} } })", "shop.Order.counts takes an integer"},
        {"local loop = {}; loop.next = loop; protobuf.encode('shop.Order', loop)", "nested too deeply"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(message));
}

}  // namespace
}  // namespace engine
