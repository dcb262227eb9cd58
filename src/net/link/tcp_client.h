#pragma once

#include <thread>

#include "net/link/receive_queue.h"
#include "net/wire/frame_codec.h"
#include "platform/os/net/tcp_socket.h"

namespace KavoGame::Network {

/// The connection to one server, with the thread that cuts its stream into packets. It may connect again after it has
/// closed, and every connection starts both keystreams afresh. Its methods are for the main thread.
class TcpClient {
public:
    TcpClient(std::string host, int port, bool compress) : _host(std::move(host)), _port(port), _compress(compress) {}
    ~TcpClient() { Close(); }

    /// For the connections made from now on. Throws for a key of the wrong size.
    void SetKey(engine::ByteView key);

    /// Ends any earlier connection and starts another; false, after logging, when it cannot be started.
    bool ConnectAsync();
    bool IsConnecting() const;
    /// Ends the attempt: starts the receive thread if the socket has connected, and otherwise closes.
    void OnConnectCallback();
    /// The same steps, blocking.
    bool Connect();
    bool Connected() const;

    /// Without a connection nothing happens, and no keystream is used.
    void Send(engine::ByteView content);
    /// What has been received stays to be taken after the connection has ended.
    std::optional<engine::Bytes> DequeuePacket() { return _rcv_queue.Pop(); }
    size_t CountPackets() const { return _rcv_queue.Count(); }

    /// What was sent before still leaves.
    void Close();

private:
    bool PostSend(engine::ByteView data);
    void CloseSocket() { _socket->Close(); }
    void CheckReceive(std::stop_token complete);
    void ReceiveUntilOver(const std::stop_token& complete);

    std::string _host;
    int _port;
    bool _compress;
    std::optional<FrameCodec> m_FreshCodec;  // keyed and never used

    // The next two are replaced only while no receive thread runs.
    std::unique_ptr<engine::TcpSocket> _socket;
    std::optional<FrameCodec> m_Codec;  // none until the connection is established
    ReceiveQueue _rcv_queue;
    std::jthread _thread;
};

}  // namespace KavoGame::Network
