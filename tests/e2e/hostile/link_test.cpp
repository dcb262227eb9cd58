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
        constexpr std::string_view kTexts[] = {"", "a", "{0}{", "../x", "a:99999", "[1]"};
        constexpr std::uint64_t kLengthDelimited = 2;
        Bytes message;
        for (size_t left = mutator.Below(8); left > 0; --left) {
            const bool isNumber = mutator.Below(2) == 0;
            AppendVarint(message, (1 + mutator.Below(6)) << 3 | (isNumber ? 0 : kLengthDelimited));
            if (isNumber) {
                AppendVarint(message, mutator.Pick(kNumbers));
                continue;
            }
            const bool isNested = depth < kDeepestMessage && mutator.Below(2) == 0;
            const Bytes field = isNested ? NextMessage(depth + 1) : ToBytes(mutator.Pick(kTexts));
            AppendVarint(message, field.size());
            message.insert(message.end(), field.begin(), field.end());
        }
        return message;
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
        server.GetPeers().back()->SendRaw(NextStream());
        server.DropConnections();
        ASSERT_TRUE(RunUntilInRealTime([&] { return !net->Connected() && server.GetPeers().empty(); }));
    }
}

}  // namespace
