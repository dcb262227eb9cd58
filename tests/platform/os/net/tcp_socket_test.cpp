#include "platform/os/net/tcp_socket.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "platform/os/descriptor.h"

using namespace engine;
using State = TcpSocket::State;

namespace {

class Tcp : public testing::Test {
protected:
    Tcp() {
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Listener.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Listener.Number(), reinterpret_cast<sockaddr*>(&address), &size);
        listen(m_Listener.Number(), 1);
        m_Port = ntohs(address.sin_port);
    }

    Descriptor Accept() { return Descriptor(accept(m_Listener.Number(), nullptr, nullptr)); }

    static State Settle(const TcpSocket& client) {
        while (client.GetState() == State::Connecting) std::this_thread::yield();
        return client.GetState();
    }

    Descriptor m_Listener{socket(AF_INET, SOCK_STREAM, 0)};
    int m_Port = 0;
};

TEST_F(Tcp, AllThatWasSentLeavesInOrderDespiteAnImmediateClose) {
    Bytes sent(8'000'000);  // more than the system buffers
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = i % 251;
    TcpSocket client("localhost", m_Port);
    // The listener's backlog completes the connect, so a failed one ends the test here instead of blocking in accept.
    ASSERT_EQ(Settle(client), State::Connected) << client.ErrorText();
    const Descriptor peer = Accept();
    send(peer.Number(), "unread", 6, 0);

    EXPECT_TRUE(client.Send(ByteView(sent).first(sent.size() - 3)));
    EXPECT_TRUE(client.Send(ByteView(sent).last(3)));
    client.Close();
    EXPECT_FALSE(client.Send(AsBytes("late")));

    Bytes received(sent.size() + 1);
    received.resize(recv(peer.Number(), received.data(), received.size(), MSG_WAITALL));
    EXPECT_TRUE(received == sent);
}

TEST_F(Tcp, ReceiveEndsWhenEitherSideCloses) {
    for (const bool isPeerClosing : {true, false}) {
        TcpSocket client("127.0.0.1", m_Port);
        Descriptor peer = Accept();
        Settle(client);
        Bytes buffer(8);
        send(peer.Number(), "hi", 2, 0);
        EXPECT_EQ(client.Receive(buffer), 2U);

        auto waiting = std::async(std::launch::async, [&] { return client.Receive(buffer); });
        if (isPeerClosing) {
            peer = Descriptor();
        } else {
            client.Close();
        }
        EXPECT_EQ(waiting.get(), 0U);
        EXPECT_EQ(client.GetState(), State::Closed);
    }
}

TEST_F(Tcp, ARefusedConnectFailsWithItsReason) {
    m_Listener = Descriptor();
    const TcpSocket client("127.0.0.1", m_Port);
    EXPECT_EQ(Settle(client), State::Failed);
    EXPECT_THAT(client.ErrorText(), testing::HasSubstr("refused"));
}

}  // namespace
