/*
 * Drives the game's Net link against a packet server in the same process and, for two cases,
 * against a bare socket. The server is polled at the start of each frame, so both ends move only
 * while the test steps frames. What the server receives is written down as text with its sequence
 * and acknowledgement numbers, and most tests compare those lines. Packets going the other way end
 * in NoteHandler, whose growing list tells a test that the client has handled them.
 */
#include "net/link/net.h"

#include <arpa/inet.h>

#include <thread>

#include "devserver/game/packet_server.h"
#include "net/link/packet_handler.h"
#include "net/wire/packet.pb.h"
#include "platform/os/crypto.h"
#include "platform/os/descriptor.h"
#include "support/engine/engine_test.h"

using namespace engine;
using namespace KavoGame::Network;
using testing::ElementsAre;

namespace {

// Client and server share this key. It has eight bytes; the test with a five-byte key shows that
// another length is refused.
constexpr const char* kKey = "sample01";
constexpr std::uint16_t kNoteId = 200;

/// Keeps the bodies it gets, and fails on one of them.
struct NoteHandler : PacketHandler {
    NoteHandler() : PacketHandler(kNoteId) {}
    void OnMessage(ByteView content) override {
        // Throws before the body is stored, so a failing message leaves no note.
        if (AsText(content) == "fail") throw Error("the handler failed");
        notes.push_back(ToText(content));
    }

    std::vector<std::string> notes;
};

class NetTest : public EngineTest {
protected:
    NetTest() {
        net->_cipher = kKey;
        // Counts the reports, so that a test can also see a loss being reported twice.
        net->OnDisconnectHandler.Connect([this] { ++losses; });
        PacketHandlerFactory::Register(handler);
        Engine::On(Phase::BeginFrame).Connect([this] { server.Poll(); });
        server.Received.Connect([this](const PacketData& packet) { Record(packet); });
    }

    // A ping carries no script text, so it is recognised by its id. For instance, the call "a"
    // with number 1 and nothing acknowledged becomes "a 1/0".
    void Record(const PacketData& packet) {
        Packet::ScriptCallNtf call;
        call.ParseFromString(ToText(packet._body));
        const std::string text = packet._head._id == Packet::CLIENT_PING ? "ping" : call.buff();
        received.push_back(Format("{0} {1}/{2}", text, packet._head._seq, packet._head._ack));
    }

    void Run(Routine routine) {
        const RoutineHandle handle = net->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntilInRealTime([&] { return !handle.IsRunning(); }));
        // One frame more, so that the server is polled once again after the routine has ended.
        Step();
    }
    void Open() { Run(net->Open("127.0.0.1", server.GetPort())); }

    // A call with isKept false is not stored for RetransCmd, as a login token must not be sent
    // again with the old calls.
    void Call(const std::string& text, bool isKept = true) {
        Packet::ScriptCallNtf call;
        call.set_buff(text);
        net->Send(Packet::SCRIPTCALL_NTF, call, isKept);
    }

    /// What the server gets next, each as "text seq/ack".
    std::vector<std::string> Take(size_t count) {
        EXPECT_TRUE(RunUntilInRealTime([&] { return received.size() >= count; }));
        // Emptying the list lets the next Take see only what comes after. Any surplus lines are
        // returned too, so an unexpected packet fails the comparison.
        return std::exchange(received, {});
    }

    // The latest connection, which after a reconnect is the new one. At least one client must have
    // connected.
    devserver::Peer& Peer() { return *server.GetPeers().at(server.GetPeers().size() - 1); }

    // Sends an empty note and returns once the handler has it, so the client has seen the numbers
    // by then. The first number is the server's own, the second the last one it has from the
    // client.
    void Acknowledge(std::uint16_t seq, std::uint16_t ack) {
        const size_t count = handler->notes.size();
        Peer().Send(PacketData({kNoteId, seq, ack}, {}));
        ASSERT_TRUE(RunUntilInRealTime([&] { return handler->notes.size() > count; }));
    }

    devserver::PacketServer server{kKey, 0};
    Ref<Net> net = Net::Instance();
    std::shared_ptr<NoteHandler> handler = std::make_shared<NoteHandler>();
    std::vector<std::string> received;
    int losses = 0;
};

TEST_F(NetTest, BadFramesAreDroppedAndTheLastWordsComeBeforeTheLoss) {
    Open();
    // Three bad frames, each led by a four-byte length with the low byte first: one of 0 bytes,
    // one of 5, which is less than the six-byte header, and one of 3 bytes whose top length byte
    // 0x40 marks it as deflated.
    Bytes stream = {0, 0, 0, 0, 5, 0, 0, 0, 1, 2, 3, 4, 5, 3, 0, 0, 0x40, 1, 2, 3};
    for (const auto& [id, body] : {std::pair{kNoteId, "fail"}, {77, "unknown"}, {kNoteId, "last"}}) {
        const Bytes content = PacketData({id}, ToBytes(body)).ToArray();
        // Only the lowest length byte is filled, so a packet here must stay below 256 bytes.
        stream.insert(stream.end(), {static_cast<std::uint8_t>(content.size()), 0, 0, 0});
        stream.insert(stream.end(), content.begin(), content.end());
    }
    // The cipher runs once over the whole stream, lengths included, and not over each frame by
    // itself.
    Crypt(AsBytes(kKey)).Encrypt(stream);
    Peer().SendRaw(stream);
    // Closing right after sending puts the end of the link behind the last packet, which must
    // still be handled before the loss is reported.
    Peer().Close();

    ASSERT_TRUE(RunUntilInRealTime([&] { return losses > 0; }));
    EXPECT_THAT(handler->notes, ElementsAre("last"));
    EXPECT_EQ(log.TakeErrors("shorter than its header"), 2);
    EXPECT_EQ(log.TakeErrors("does not inflate"), 1);
    EXPECT_EQ(log.TakeErrors("the handler failed"), 1);
    EXPECT_TRUE(log.Has("消息ID = 77"));
    Step(10);
    EXPECT_EQ(losses, 1);
}

TEST_F(NetTest, TenSilentSecondsBringAPingAndFiveMoreAClose) {
    Open();
    net->StartHeartBeat();
    RunFor(9.9);
    EXPECT_THAT(received, ElementsAre());
    EXPECT_THAT(Take(1), ElementsAre("ping 1/0"));
    Acknowledge(1, 1);

    EXPECT_THAT(Take(1), ElementsAre("ping 2/1"));
    // The second ping stays without an answer. After 4.5 seconds the link must still be up, and at
    // 5.2 it must be gone.
    RunFor(4.5);
    EXPECT_TRUE(net->Connected());
    RunFor(0.7);
    EXPECT_EQ(losses, 1);
}

TEST_F(NetTest, AcknowledgementsWrapAndWhatIsLeftIsRenumbered) {
    Open();
    net->ResetSeqAndWaitRestore();
    // Acknowledging 65534 makes 65535 the next number, so the four calls go out as 65535, 0, 1 and
    // 2.
    Acknowledge(9, 65534);
    net->RetransCmd();

    for (const char* text : {"a", "b", "c", "d"}) Call(text);
    EXPECT_THAT(Take(4), ElementsAre("a 65535/9", "b 0/9", "c 1/9", "d 2/9"));
    // 65000 lies behind everything still waiting and must remove nothing. The 0 that follows
    // covers 65535 and 0, so "a" and "b" go, while "c" and "d" are sent again as 3 and 4.
    Acknowledge(10, 65000);
    Acknowledge(11, 0);
    net->RetransCmd();
    EXPECT_THAT(Take(2), ElementsAre("c 3/11", "d 4/11"));
}

TEST_F(NetTest, AReconnectRestoresTheNumbersFromTheNewConnectionAndKeepsTheOrder) {
    Open();
    for (const char* text : {"a", "b", "c"}) Call(text);
    Take(3);
    Peer().Send(PacketData({kNoteId, 7, 1}, {}));  // still in the queue when the reconnect starts
    // No frames run during the sleep, so the packet can arrive but is not handled yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    net->ResetSeqAndWaitRestore();
    Call("d");
    Run(net->Connect());
    // While numbers are being restored, ordinary calls wait for RetransCmd. This switch lets the
    // token through, and "e", called after it is off, waits again.
    net->SetUseReverifyingSeq(true);
    Call("token", false);
    net->SetUseReverifyingSeq(false);
    Call("e");
    EXPECT_THAT(Take(1), ElementsAre("token 1/7"));

    // The new connection acknowledges 2, so "c" goes on with 3. The acknowledgement of 1 from the
    // old connection would have restarted the count at 2.
    Acknowledge(8, 2);
    net->RetransCmd();
    EXPECT_THAT(Take(3), ElementsAre("c 3/8", "d 4/8", "e 5/8"));
}

TEST_F(NetTest, NothingOfAnEarlierLinkOrOfARefusedMessageIsLeft) {
    Call("without a link");
    net->ResetSeqAndWaitRestore();
    net->SetUseReverifyingSeq(true);
    Open();
    // Random bytes do not shrink when deflated, so the message stays too long in either form.
    Call(ToText(SecureRandomBytes(70000)));
    EXPECT_EQ(log.TakeErrors("too long for a frame"), 1);

    net->RetransCmd();
    Call("a");
    Call("b");
    // Numbering starts at 1, so neither the call without a link nor the refused one used up a
    // number.
    EXPECT_THAT(Take(2), ElementsAre("a 1/0", "b 2/0"));
}

TEST_F(NetTest, AConnectIsTriedFiveTimesUnlessTheLinkIsClosed) {
    server.StopListening();
    const double start = clock->RealSeconds();
    // The first entry has no port and the second one above 65535, so both are reported. The third
    // is well formed, but nothing listens there.
    Run(net->Open({"nonsense", "host:99999", server.GetUrl()}));
    EXPECT_FALSE(net->Connected());
    EXPECT_EQ(log.TakeErrors("is no host and port"), 2);
    EXPECT_EQ(log.Count("次尝试连接"), 5);
    EXPECT_GE(clock->RealSeconds() - start, 15);

    const std::vector<std::string> twice = {server.GetUrl(), server.GetUrl()};
    const RoutineHandle open = net->StartRoutine(net->Open(twice));
    // Closes while the first try is under way. The list has another entry and the server listens
    // again, so a routine that went on would get connected.
    net->Close();
    server.Listen();
    RunFor(3);
    EXPECT_FALSE(open.IsRunning());
    EXPECT_FALSE(net->Connected());
    // Five from the first Open and one from the second, so no try followed the Close.
    EXPECT_EQ(log.Count("次尝试连接"), 6);
}

TEST_F(NetTest, WithoutAProperKeyNothingConnects) {
    net->_cipher = "short";
    Open();
    EXPECT_FALSE(net->Connected());
    // The key is refused before a connection is made, so the server never sees a peer.
    EXPECT_THAT(server.GetPeers(), ElementsAre());
    EXPECT_EQ(log.TakeErrors("the link key has 5 bytes"), 1);
}

/// A bare listener on a loopback address, for ends that the development server cannot play.
class RawPeer {
public:
    explicit RawPeer(int family) : m_Listener(socket(family, SOCK_STREAM, 0)) {
        // Large enough for either family, so one buffer serves bind and getsockname.
        sockaddr_storage address = {};
        socklen_t size = 0;
        if (family == AF_INET6) {
            auto& six = reinterpret_cast<sockaddr_in6&>(address);
            six = {.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
            size = sizeof six;
        } else {
            auto& four = reinterpret_cast<sockaddr_in&>(address);
            four = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
            size = sizeof four;
        }
        auto* const any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_Listener.Number(), any, size), 0);
        // The port was left at zero, so the system picked a free one at bind. It is read back
        // here, in network byte order.
        getsockname(m_Listener.Number(), any, &size);
        listen(m_Listener.Number(), 1);
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                        : reinterpret_cast<sockaddr_in&>(address).sin_port);
    }

    /// The listener's backlog has completed the connect by the time the client is connected.
    Descriptor Accept() const { return Descriptor(accept(m_Listener.Number(), nullptr, nullptr)); }

    int port = 0;

private:
    Descriptor m_Listener;
};

TEST_F(NetTest, AServerOnIpv6LoopbackIsReachedByItsBracketedAddress) {
    const RawPeer six(AF_INET6);
    Run(net->Open({Format("[::1]:{0}", six.port)}));
    ASSERT_TRUE(net->Connected());
    const Descriptor peer = six.Accept();
    Call("a");

    // Thirteen bytes: for the text "a" the field takes a tag, a length and one character.
    constexpr size_t kFrameSize = 4 + 6 + 3;  // the length, the header and the call's one field
    Bytes frame(kFrameSize);
    ASSERT_EQ(recv(peer.Number(), frame.data(), frame.size(), MSG_WAITALL), std::ssize(frame));
    // The length is encrypted too, so the whole frame is decrypted before its first four bytes are
    // skipped.
    Crypt(AsBytes(kKey)).Decrpty(frame);
    EXPECT_EQ(PacketData(ByteView(frame).subspan(4))._head._id, Packet::SCRIPTCALL_NTF);
}

TEST_F(NetTest, AReadThatFailsIsReportedAsOneLoss) {
    const RawPeer four(AF_INET);
    Run(net->Open("127.0.0.1", four.port));
    ASSERT_TRUE(net->Connected());
    {
        const Descriptor peer = four.Accept();
        // With a linger time of zero, closing the descriptor at the end of this block resets the
        // connection instead of ending it in order, so the client's read fails.
        const linger reset = {.l_onoff = 1, .l_linger = 0};
        setsockopt(peer.Number(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    ASSERT_TRUE(RunUntilInRealTime([&] { return losses > 0; }));
    EXPECT_FALSE(net->Connected());
    EXPECT_TRUE(log.Has("SelectError Close Socket"));
    // Later frames must not report the same loss again.
    Step(10);
    EXPECT_EQ(losses, 1);
}

}  // namespace
