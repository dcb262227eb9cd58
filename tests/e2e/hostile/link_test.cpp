#include "devserver/game/packet_server.h"
#include "e2e/hostile/hostile_test.h"
#include "e2e/hostile/mutator.h"
#include "net/link/net.h"
#include "net/wire/packet.pb.h"

using namespace engine;
using namespace KavoGame::Network;

namespace {

constexpr const char* kKey = "sample01";
constexpr int kConnections = 40;
constexpr int kFramesPerConnection = 40;
constexpr int kConnectAttempts = 5;
constexpr double kConnectSeconds = 2;
constexpr int kDeepestMessage = 2;
constexpr std::uint64_t kLengthDelimited = 2;
constexpr int kTagsTried = 6;           // as many as the longest message has
constexpr int kForms = kTagsTried + 1;  // each tag nested, and none

// Broken sequences: a stray byte, a cut one, a surrogate, one beyond the last character, an overlong one.
constexpr std::string_view kNotUtf8[] = {"\xFF", "a\x80", "\xC3(", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF"};

void AppendVarint(Bytes& bytes, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) bytes.push_back(value | 0x80);
    bytes.push_back(value);
}

/// The whole client on a link to a server that sends anything.
class HostileLink : public HostileTest {
protected:
    /// Well-formed protocol buffer fields with extreme values, so that the handlers get to see them.
    Bytes NextMessage(int depth = 0) {
        constexpr std::uint64_t kNumbers[] = {0,         0,          1,         2,          1000,
                                              INT32_MAX, 1ULL << 31, INT64_MAX, 1ULL << 63, UINT64_MAX};
        constexpr std::string_view kTexts[] = {"",    "a",    "{0}{",  "../x",        "a:99999",
                                               "[1]", "\xFF", "\xC3(", "\xED\xA0\x80"};
        Bytes message;
        for (size_t left = mutator.Below(8); left > 0; --left) {
            const bool isNumber = mutator.Below(2) == 0;
            const size_t tag = 1 + mutator.Below(kTagsTried);
            if (isNumber) {
                AppendVarint(message, tag << 3);
                AppendVarint(message, mutator.Pick(kNumbers));
                continue;
            }
            const bool isNested = depth < kDeepestMessage && mutator.Below(2) == 0;
            AppendField(message, tag, isNested ? NextMessage(depth + 1) : ToBytes(mutator.Pick(kTexts)));
        }
        return message;
    }

    /// Broken UTF-8 in every field, and in every field of a message at tag `nestedAt`. Where a number is expected it is
    /// an unknown field, and where a message is expected it fails the whole; so the form nested at a message's one
    /// message field (any form, for a message without one) holds broken UTF-8 in all its texts, and must be read.
    Bytes MessageOfBrokenTexts(size_t nestedAt, int depth = 0) {
        Bytes message;
        for (size_t tag = 1; tag <= kTagsTried; ++tag) {
            const bool isNested = tag == nestedAt && depth == 0;
            AppendField(message, tag, isNested ? MessageOfBrokenTexts(nestedAt, 1) : ToBytes(mutator.Pick(kNotUtf8)));
        }
        return message;
    }

    static void AppendField(Bytes& message, size_t tag, const Bytes& field) {
        AppendVarint(message, tag << 3 | kLengthDelimited);
        AppendVarint(message, field.size());
        message.insert(message.end(), field.begin(), field.end());
    }

    Bytes NextPacket() {
        std::uint16_t id = 0;
        do {
            id = mutator.Below(Packet::ID_MAX);
        } while (!Packet::ID_IsValid(id));
        const auto number = static_cast<std::uint16_t>(mutator.Below(UINT16_MAX));
        const Bytes packet = PacketData({id, number, number}, NextMessage()).ToArray();
        return mutator.Below(4) == 0 ? mutator.MutateBytes(packet) : packet;
    }

    /// Sound frames, and then damaged ones.
    Bytes NextStream() {
        FrameCodec codec(AsBytes(kKey));
        Bytes stream;
        for (int i = 0; i < kFramesPerConnection; ++i) {
            Bytes frame = codec.PackPacket(NextPacket());
            if (i >= kFramesPerConnection * 3 / 4) frame = mutator.MutateBytes(frame);
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        return stream;
    }

    /// A packet of the last stream may have begun a logout, which closes whatever link there is a little later.
    bool Connect(Net& net, devserver::PacketServer& server) {
        for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
            net.StartRoutine(net.Open("127.0.0.1", server.GetPort()));
            const auto isUp = [&] { return net.Connected() && !server.GetPeers().empty(); };
            if (RunUntilInRealTime(isUp, kConnectSeconds)) return true;
        }
        return false;
    }

    /// The client handles what has arrived before it reports the loss.
    void SendAndDrop(Net& net, devserver::PacketServer& server, const Bytes& stream) {
        server.GetPeers().back()->SendRaw(stream);
        server.DropConnections();
        ASSERT_TRUE(RunUntilInRealTime([&] { return !net.Connected() && server.GetPeers().empty(); }));
    }

    Mutator mutator{Seed()};
};

TEST_F(HostileLink, AnyStreamEndsInALostLinkAndTheNextOneConnects) {
    Boot();
    devserver::PacketServer server(kKey, 0);
    const ScopedConnection serving = Engine::On(Phase::BeginFrame).Connect([&] { server.Poll(); });
    const Ref<Net> net = Net::Instance();
    for (int connection = 0; connection < kConnections; ++connection) {
        Attempt::Begin(Format("connection {0}", connection));
        ASSERT_TRUE(Connect(*net, server));
        SendAndDrop(*net, server, NextStream());
    }
}

TEST_F(HostileLink, EveryMessageTakesTextsThatAreNotUtf8) {
    Boot();
    devserver::PacketServer server(kKey, 0);
    const ScopedConnection serving = Engine::On(Phase::BeginFrame).Connect([&] { server.Poll(); });
    const Ref<Net> net = Net::Instance();
    for (int id = 0; id <= Packet::ID_MAX; ++id) {
        if (!Packet::ID_IsValid(id)) continue;
        Attempt::Begin(Format("texts that are not UTF-8 in packet {0}", id));
        ASSERT_TRUE(Connect(*net, server));
        FrameCodec codec(AsBytes(kKey));
        Bytes stream;
        for (size_t nestedAt = 0; nestedAt < kForms; ++nestedAt) {
            const auto number = static_cast<std::uint16_t>(nestedAt + 1);
            const PacketData packet({static_cast<std::uint16_t>(id), number, 0}, MessageOfBrokenTexts(nestedAt));
            const Bytes frame = codec.PackPacket(packet.ToArray());
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        SendAndDrop(*net, server, stream);
        EXPECT_LT(log.TakeErrors("Protobuf deserialize error"), kForms) << "packet " << id;
    }
}

}  // namespace
