/*
 * Runs one connection at a time: ConnectAsync opens the socket, OnConnectCallback settles the
 * attempt and starts the receive thread, and Close ends both. The thread decodes the stream into
 * the receive queue, from which the main thread takes whole packets. The codec exists only from an
 * established connection until Close, and so also marks that the attempt has succeeded.
 */
#include "net/link/tcp_client.h"

#include "platform/base/log.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

constexpr size_t kReadSize = 64 << 10;
constexpr std::chrono::milliseconds kConnectPollTime(1);

}  // namespace

void TcpClient::SetKey(ByteView key) {
    m_FreshCodec.emplace(key, _compress);
}

bool TcpClient::ConnectAsync() {
    Close();
    return RunGuarded("connecting", [this] {
        if (!m_FreshCodec) throw Error("the link has no key");
        _socket = std::make_unique<TcpSocket>(_host, _port);
    });
}

bool TcpClient::IsConnecting() const {
    return _socket && _socket->GetState() == TcpSocket::State::Connecting;
}

void TcpClient::OnConnectCallback() {
    // A second call on an established connection changes nothing.
    if (!_socket || m_Codec) return;
    const TcpSocket::State state = _socket->GetState();
    if (state == TcpSocket::State::Failed) Log::Warning("{0}", _socket->ErrorText());
    // A socket that is still connecting is closed too, which is how a time-out ends an attempt.
    if (state != TcpSocket::State::Connected) return Close();

    // The copy starts at the beginning of the keystreams, and must be in place before the thread
    // uses it.
    m_Codec = m_FreshCodec;
    _thread = std::jthread([this](std::stop_token complete) { CheckReceive(complete); });
}

bool TcpClient::Connect() {
    ConnectAsync();
    while (IsConnecting()) std::this_thread::sleep_for(kConnectPollTime);
    OnConnectCallback();
    return Connected();
}

bool TcpClient::Connected() const {
    return m_Codec && _socket->GetState() == TcpSocket::State::Connected;
}

void TcpClient::Send(ByteView content) {
    // Packing advances the keystream, so it is done only for data that goes to a connected socket.
    if (Connected()) PostSend(m_Codec->PackPacket(content));
}

bool TcpClient::PostSend(ByteView data) {
    // A send that fails ends the socket, and the receive thread then logs why.
    return _socket && _socket->Send(data);
}

// The order matters. The stop request frees a thread that waits for room in the queue, closing the
// socket ends its reading, and only after the join may the codec and the socket go.
void TcpClient::Close() {
    if (!_socket) return;
    _thread.request_stop();
    CloseSocket();
    if (_thread.joinable()) _thread.join();
    m_Codec.reset();
    _socket.reset();
}

void TcpClient::CheckReceive(std::stop_token complete) {
    try {
        ReceiveUntilOver(complete);
    } catch (const std::exception& error) {
        Log::Error("Receiving from {0}:{1} failed: {2}", _host, _port, error.what());
    }
    // Reached after an error or the stream's end too, so that Connected turns false without a call
    // to Close.
    CloseSocket();

    // An asked-for end is not logged as a loss.
    if (complete.stop_requested()) return;
    if (_socket->GetState() == TcpSocket::State::Failed) {
        Log::Warning("SelectError Close Socket: {0}", _socket->ErrorText());
    } else {
        Log::Info("Close Socket");
    }
}

void TcpClient::ReceiveUntilOver(const std::stop_token& complete) {
    Bytes buffer(kReadSize);
    while (const size_t count = _socket->Receive(buffer)) {
        m_Codec->Feed(ByteView(buffer).first(count));
        // One read may bring several packets or only a part of one.
        while (auto content = m_Codec->NextPacket()) {
            _rcv_queue.Push(std::move(*content), complete);
            if (complete.stop_requested()) return;
        }
    }
}

}  // namespace KavoGame::Network
