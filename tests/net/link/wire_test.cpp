// The bytes here are written out, since our client and our server would agree on a shared mistake.
#include <gmock/gmock.h>

#include "net/link/network_helper.h"
#include "net/wire/compression.h"
#include "net/wire/frame_codec.h"
#include "net/wire/packet.pb.h"
#include "net/wire/packet_data.h"
#include "net/wire/protobuf_serializer.h"
#include "platform/os/crypto.h"
#include "support/engine/log_capture.h"

using namespace engine;
using namespace KavoGame::Network;
using namespace Packet;
using KavoGame::Util::NetworkHelper;
using KavoGame::Util::ProtobufSerializer;

namespace {

const ByteView kKey = AsBytes("sample01");

/// Enciphers or deciphers the beginning of a connection's stream.
Bytes Ciphered(Bytes stream) {
    // A new Crypt starts at the first keystream byte, so this fits only data that opens a
    // connection. Applying it twice gives the data back.
    Crypt(kKey).Encrypt(stream);
    return stream;
}

std::string HexOf(const google::protobuf::MessageLite& message) {
    return ToHex(ProtobufSerializer::Serialize(message).value());
}

TEST(Frames, APingOpensAConnectionWithKnownBytes) {
    const PacketData ping({CLIENT_PING, 1, 0}, {});
    // Ten bytes: four of frame header and six of packet head, as a ping has no body. The next
    // check shows the head unciphered, three 16-bit numbers with the low byte first.
    EXPECT_EQ(ToHex(FrameCodec(kKey).PackPacket(ping.ToArray())), "92c7dab4502cc5aa72c3");
    EXPECT_EQ(ToHex(PacketData({0x0102, 0x0304, 0x0506}, {0xFF}).ToArray()), "020104030605ff");
}

TEST(Frames, ContentsOver128BytesAreCompressedEvenWhenThatIsLonger) {
    // Exactly 128 bytes still go out plain: the length 0x80 comes first, and the flag in the
    // fourth byte is clear.
    const Bytes plain = Ciphered(FrameCodec(kKey).PackPacket(Bytes(128, 7)));
    EXPECT_THAT(ToHex(plain), testing::StartsWith("8000000007070707"));

    // Enciphered zeros are the bare keystream, which does not compress. Deflate stores the 129
    // bytes as they are and adds 2 of header, 5 of block header and 4 of checksum, which makes
    // 140, or 0x8c. The 0x40 in the fourth byte marks compressed content.
    const Bytes noise = Ciphered(Bytes(129));
    const Bytes zipped = Ciphered(FrameCodec(kKey).PackPacket(noise));
    EXPECT_THAT(ToHex(zipped), testing::StartsWith("8c000040789c"));
    EXPECT_EQ(Uncompress(ByteView(zipped).subspan(4)), noise);
}

TEST(Frames, AStreamCutAtAnyByteGivesTheSamePackets) {
    const Bytes stream = Ciphered({
        0x02, 0x00, 0xFF, 0xBF, 'h',  'i',                                            // with every spare bit set
        0x00, 0x00, 0x00, 0x00,                                                       // empty
        0x09, 0x00, 0x00, 0x40, 0x78, 0x9C, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62  // "a", compressed
    });
    // Both ends are included, so one piece may be empty, and cuts fall inside headers, contents
    // and the compressed data. Each cut needs a new codec, since the keystream position moves on
    // with the bytes fed.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameCodec codec(kKey);
        std::vector<std::string> contents;
        for (const ByteView piece : {ByteView(stream).first(cut), ByteView(stream).subspan(cut)}) {
            // Draining after each piece shows that an unfinished frame is kept for the next one.
            // The empty packet has to count as a packet and not as "nothing yet", or the loop
            // would stop before "a".
            codec.Feed(piece);
            while (const auto content = codec.NextPacket()) contents.push_back(ToText(*content));
        }
        EXPECT_THAT(contents, testing::ElementsAre("hi", "", "a")) << cut;
    }
}

TEST(Frames, InflationStopsAt16MiBAndAtABrokenStream) {
    // The limit itself is still allowed, and one byte more is refused.
    EXPECT_EQ(Uncompress(Compress(Bytes(kMaxInflatedSize))).size(), kMaxInflatedSize);
    EXPECT_THROW(Uncompress(Compress(Bytes(kMaxInflatedSize + 1))), FormatError);

    Bytes cutShort = Compress(Bytes(1000));
    // Removes only the last checksum byte. All 1000 bytes could still be inflated, but a stream
    // without its proper end has to fail.
    cutShort.pop_back();
    EXPECT_THROW(Uncompress(cutShort), FormatError);
    EXPECT_THROW(Uncompress({}), FormatError);
}

TEST(Messages, DefaultsAreLeftOutButAnEmptyScriptCallIsWritten) {
    LoginReq login;
    login.set_platform(1);
    login.set_account("a");
    login.set_password("p");
    // 300 takes two varint bytes: 0xac carries the low seven bits, 44, and 0x02 adds 2 * 128.
    login.set_sdk_id(300);
    EXPECT_EQ(HexOf(login), "08011201611a017020ac02");

    PlayerValuesSync values;
    values.add_values()->set_key(5);
    values.add_values()->set_value(7);
    // A negative number is extended to 64 bits before it is written, hence the ten bytes from ff
    // to 01. The two entries above each lose the half that is zero.
    values.set_source(-1);
    EXPECT_EQ(HexOf(values), "0a0208050a02100710ffffffffffffffffff01");

    ScriptCallNtf call;
    call.set_buff("");
    EXPECT_EQ(HexOf(call), "0a00");
}

TEST(Messages, ATokenGoesBackWithItsUnknownFields) {
    const Bytes answer = {0x12, 0x07, 0x0A, 0x01, 's', 0x10, 0x09, 0x78, 0x2A};  // the token has a field 15
    TokenLoginReq request;
    *request.mutable_token() = ProtobufSerializer::Deserialize<LoginRep>(answer).value().token();
    request.set_zone(3);
    // The seven token bytes return unchanged, 78 2a for field 15 among them. They only move from
    // field 2 of the answer to field 1 of the request.
    EXPECT_EQ(HexOf(request), "0a070a01731009782a1803");
}

TEST(Messages, TextsThatAreNotUtf8ArriveAndTheTokenGoesBackAsItCame) {
    // A token signed "FF 00 C3" for the account "E2 82", and the channel user "C0 AF": none of them UTF-8.
    const Bytes answer = {0x12, 0x09, 0x0A, 0x03, 0xFF, 0x00, 0xC3, 0x32, 0x02, 0xE2, 0x82, 0x1A, 0x02, 0xC0, 0xAF};
    const LoginRep login = ProtobufSerializer::Deserialize<LoginRep>(answer).value();
    // The length is given because the literal would otherwise end at its zero byte.
    EXPECT_EQ(login.token().signature(), std::string("\xFF\0\xC3", 3));
    EXPECT_EQ(login.username(), "\xC0\xAF");

    TokenLoginReq request;
    *request.mutable_token() = login.token();
    EXPECT_EQ(HexOf(request), "0a090a03ff00c33202e282");
}

TEST(Messages, AnUnknownCodeOrACutFieldFailsTheWholeMessage) {
    LogCapture log;
    EXPECT_FALSE(ProtobufSerializer::Deserialize<LogoutNtf>(Bytes{0x08, 9}));
    EXPECT_FALSE(ProtobufSerializer::Deserialize<LoginRep>(Bytes{0x08, 3}));
    // Announces five bytes of text and brings one.
    EXPECT_FALSE(ProtobufSerializer::Deserialize<ScriptCallNtf>(Bytes{0x0A, 5, 'x'}));
    EXPECT_EQ(log.TakeErrors("Protobuf deserialize error "), 3);
    // Code 5 is known although 3 is not, so the check cannot be a simple upper bound.
    EXPECT_TRUE(ProtobufSerializer::Deserialize<LoginRep>(Bytes{0x08, 5}));
}

TEST(PacketDumps, LeaveOutPasswordsAndTokens) {
    LogCapture log;
    // Only 101 may show its body. It is dumped once as sent and once as received, hence the counts
    // of 2 below.
    for (const std::uint16_t id : {3, 4, 5, 23, 101}) {
        const Bytes content = PacketData({id, 1, 2}, {0xAB, 0xCD}).ToArray();
        NetworkHelper::PrintDataSend(content);
        NetworkHelper::PrintDataRecv(content);
    }
    EXPECT_EQ(log.Count("AB CD"), 2);
    EXPECT_EQ(log.Count("内容:65 00 01 00 02 00 AB CD "), 2);
}

}  // namespace
