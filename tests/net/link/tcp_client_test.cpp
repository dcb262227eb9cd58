/*
 * Runs a TcpClient against a PacketServer in the same process, over a loopback socket. The server
 * is polled by hand through ServeUntil, while the client receives on a thread of its own, so
 * whatever a test expects from the server has to be awaited in that loop.
 */
#include "net/link/tcp_client.h"

#include <gmock/gmock.h>

#include "devserver/game/packet_server.h"
#include "support/engine/log_capture.h"

using namespace engine;
using namespace KavoGame::Network;
using namespace std::chrono_literals;

namespace {

constexpr const char* kKey = "sample01";

/// The receive thread against a real socket, without an engine.
class TcpClientTest : public testing::Test {
protected:
    TcpClientTest() { client.SetKey(AsBytes(kKey)); }

    devserver::Peer& Connect() {
        EXPECT_TRUE(client.Connect());
        EXPECT_TRUE(ServeUntil([&] { return server.GetPeers().size() == 1; }));
        return *server.GetPeers().at(0);
    }

    bool ServeUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
            server.Poll();
            if (condition()) return true;
        }
        return false;
    }

    LogCapture log;
    devserver::PacketServer server{kKey, 0};
    // Takes its port from `server`, so it must stay declared after it.
    TcpClient client{"127.0.0.1", server.GetPort(), true};
    FrameCodec frames{AsBytes(kKey)};
};

TEST_F(TcpClientTest, ReadsFramesThatTrickleInAndEndsWithAPeerThatLeavesMidFrame) {
    devserver::Peer& peer = Connect();
    for (const std::uint8_t byte : frames.PackPacket(AsBytes("slow"))) {
        peer.SendRaw({&byte, 1});
        std::this_thread::sleep_for(1ms);
    }
    const Bytes unfinished = frames.PackPacket(AsBytes("unfinished"));
    // The frame has 14 bytes, 4 of header and 10 of content. These 7 end three bytes into the
    // content, so no second packet may come out.
    peer.SendRaw(ByteView(unfinished).first(7));
    peer.Close();

    ASSERT_TRUE(ServeUntil([&] { return log.Has("Close Socket"); }));
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(client.DequeuePacket(), ToBytes("slow"));
    EXPECT_FALSE(client.DequeuePacket());
}

TEST_F(TcpClientTest, EveryConnectionStartsTheKeystreamAfreshAndALastPacketOutlivesTheClose) {
    std::vector<int> ids;
    server.Received.Connect([&](const PacketData& packet) { ids.push_back(packet._head._id); });
    for (const std::uint16_t id : {1, 2, 3}) {
        // Sent without a connection, so it must be dropped: 99 may not turn up in `ids`.
        client.Send(PacketHead{99}.ToArray());
        Connect().SendRaw(Bytes{0x01});  // leaves the receive thread waiting inside a frame
        client.Send(PacketHead{id}.ToArray());
        client.Close();
        ASSERT_TRUE(ServeUntil([&] { return server.GetPeers().empty(); }));
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3));
}

TEST_F(TcpClientTest, ReadingPausesWhile64MiBWait) {
    devserver::Peer& peer = Connect();
    // Zeros shrink to a few kilobytes on the wire, so the limit has to count inflated sizes: 8
    // packets of 8 MiB make 64 MiB, and two of the ten stay unread.
    const Bytes large(8 << 20);
    for (int i = 0; i < 10; ++i) peer.SendRaw(frames.PackPacket(large));

    ASSERT_TRUE(ServeUntil([&] { return client.CountPackets() >= 8; }));
    // Gives a ninth packet time to arrive if reading had not paused.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(client.CountPackets(), 8U);

    client.DequeuePacket();
    ASSERT_TRUE(ServeUntil([&] { return client.CountPackets() == 8; }));
    client.Close();  // must wake the paused thread
}

}  // namespace
