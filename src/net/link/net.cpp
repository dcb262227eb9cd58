/*
 * Keeps one TCP conversation with the game server and carries numbered packets over it. Open
 * starts a new conversation, while Connect renews the connection and keeps the numbers and queues.
 * Packets sent with `retrans` stay queued until the server acknowledges them. After a break,
 * ResetSeqAndWaitRestore holds new ones back, the first packet received restores the number, and
 * RetransCmd sends everything kept. OnFrame handles what has arrived and reports a lost
 * connection.
 */
#include "net/link/net.h"

#include "launch/client.h"
#include "net/link/packet_handler.h"
#include "net/link/server_address.h"
#include "net/link/tcp_client.h"
#include "net/link/tcp_client_connector.h"
#include "net/link/tcp_client_heart_beat.h"
#include "net/wire/protobuf_serializer.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using namespace KavoGame::Network;

namespace {

constexpr std::uint16_t kReverifyingSeq = 1;

const RegisterComponent<Net> kNetType("Net");

bool CheckFits(std::uint16_t msgid, ByteView content) {
    if (FrameCodec::Fits(content)) return true;
    Log::Error("Message {0} is not sent: its {1} bytes are too long for a frame", msgid, content.size());
    return false;
}

}  // namespace

Ref<Net> Net::_instance;

Ref<Net> Net::Instance() {
    // A component already in the scene is used before a new one is created.
    if (!_instance) _instance = GameObject::FindObjectOfType<Net>();
    if (!_instance) {
        _instance = GameObject::Create("Net")->AddComponent<Net>();
        KeepAcrossScenes(_instance->gameObject());
    }
    return _instance;
}

void Net::OnCreate() {
    _cipher = Client::ResourceClientInfo().LinkKey;
}

Routine Net::Open(std::vector<std::string> urls) {
    const Ref<Net> self = this;  // the caller owns these routines, which may therefore outlive the component
    Close();
    // Taken after this routine's own Close. If that made the count 5 and another Close makes it 6
    // during an attempt, the loop stops. ConnectTo does not raise it, so trying the next address
    // goes on.
    const int closeCount = m_CloseCount;
    const std::vector<ServerAddress> addresses = ServerAddress::Shuffled(std::move(urls));
    for (const ServerAddress& address : addresses) {
        Log::Info("服务器[{0}]连接中...", Format("{0}:{1}", address.host, address.port));
        Routine connect = ConnectTo(address.host, address.port);
        co_await connect;
        if (!self || m_IsConnected || m_CloseCount != closeCount) co_return;
    }
}

Routine Net::Open(std::string host, int port) {
    Close();
    Routine connect = ConnectTo(std::move(host), port);
    co_await connect;
}

Routine Net::ConnectTo(std::string host, int port) {
    ResetConversation();
    _client = std::make_shared<TcpClient>(std::move(host), port, true);
    co_await Connect();
}

Routine Net::Connect() {
    if (!_client) co_return;
    EndConnection();
    if (!RunGuarded("connecting", [this] { _client->SetKey(AsBytes(_cipher)); })) co_return;

    const auto connector = std::make_shared<TcpClientConnector>(_client);
    m_Connector = connector;
    co_await connector->Connect();
    // A canceled connector has been replaced or closed, so its late result must not change the
    // state of what came after it.
    if (!connector->IsCanceled()) m_IsConnected = connector->Connected;
}

void Net::Close() {
    ++m_CloseCount;
    ResetConversation();
}

void Net::Disconnect() {
    if (_client) _client->Close();
}

void Net::EndConnection() {
    // Moving the pointer out empties the member before Cancel runs, so the same connector is not
    // canceled twice.
    if (const auto connector = std::move(m_Connector)) connector->Cancel();
    CloseHeartBeat();
    Disconnect();
    m_IsConnected = false;
}

void Net::ResetConversation() {
    EndConnection();
    _client.reset();
    _seq = 0;
    _ack = 0;
    _seq_restore_wait = false;
    _use_reverifying_seq = false;
    _snd_queue.clear();
    m_Unnumbered.reset();
}

void Net::StartHeartBeat() {
    CloseHeartBeat();
    _client_heartbeat = std::make_shared<TcpClientHeartBeat>(*this);
    StartRoutine(_client_heartbeat->Start());
}

void Net::CloseHeartBeat() {
    if (const auto heartbeat = std::move(_client_heartbeat)) heartbeat->Close();
}

void Net::Send(std::uint16_t msgid, const google::protobuf::MessageLite& msg, bool retrans) {
    std::optional<Bytes> body = KavoGame::Util::ProtobufSerializer::Serialize(msg);
    if (!body) return;
    PacketData packet({._id = msgid}, std::move(*body));

    // While a restore is awaited, packets to be kept get no number and are not sent. Those without
    // `retrans` go out at once.
    if (retrans && m_Unnumbered) {
        if (CheckFits(msgid, packet.ToArray())) m_Unnumbered->push_back(std::move(packet));
    } else if (NumberAndSend(packet) && retrans) {
        _snd_queue.push_back(std::move(packet));
    }
}

bool Net::NumberAndSend(PacketData& packet) {
    // With _seq at 7 the packet gets 8 and _seq follows. A reverifying packet gets 1 and leaves
    // _seq at 7.
    packet._head._seq = _use_reverifying_seq ? kReverifyingSeq : _seq + 1;
    packet._head._ack = _ack;
    const Bytes content = packet.ToArray();
    // A packet that is too long is refused before _seq moves, so it leaves no gap in the numbers.
    if (!CheckFits(packet._head._id, content)) return false;
    if (!_use_reverifying_seq) _seq = packet._head._seq;
    Send(content);
    return true;
}

void Net::Send(ByteView data) {
    if (_client_heartbeat) _client_heartbeat->OnSendPacket();
    if (_client) _client->Send(data);
}

void Net::ResetSeqAndWaitRestore() {
    _seq_restore_wait = true;
    if (!m_Unnumbered) m_Unnumbered.emplace();
}

void Net::RetransCmd() {
    // Sent but unacknowledged packets go before those held back. If _seq was restored to 5, two of
    // the former and one of the latter become 6, 7 and 8. The queue is emptied first and refilled
    // with what was sent.
    std::deque<PacketData> kept = std::exchange(_snd_queue, {});
    if (m_Unnumbered) std::ranges::move(*m_Unnumbered, std::back_inserter(kept));
    m_Unnumbered.reset();
    for (PacketData& packet : kept) {
        if (NumberAndSend(packet)) _snd_queue.push_back(std::move(packet));
    }
}

void Net::OnFrame() {
    const std::shared_ptr<TcpClient> client = _client;
    if (!client) return;

    // Asked first, so that a server's last words are handled before its close is reported.
    const bool isLost = !client->Connected();
    // The count is fixed at the start, so packets arriving meanwhile wait for the next frame. The
    // loop also ends if a handler replaces or drops the client.
    for (size_t left = client->CountPackets(); left > 0 && client == _client; --left) {
        // Each packet has its own guard, so an exception in one handler does not keep the rest
        // from being handled.
        RunGuarded("handling a packet", [&] { Receive(client->DequeuePacket().value()); });
    }
    // OnDisconnect clears the flag, so one loss is reported once, and a connection ended by Close
    // is not reported.
    if (isLost && m_IsConnected) OnDisconnect();
}

void Net::Receive(ByteView content) {
    if (_client_heartbeat) _client_heartbeat->OnRecvPacket();
    const PacketData packet(content);

    // What the old connection left in the queue is handled while the new one is still being made.
    if (_seq_restore_wait && m_IsConnected) {
        // The acknowledgement tells how far the server has received, so numbering resumes from
        // there.
        _seq = packet._head._ack;
        _seq_restore_wait = false;
    }
    _ack = packet._head._seq;
    while (!_snd_queue.empty() && _snd_queue.front().IsAcknowledgedBy(packet._head._ack)) _snd_queue.pop_front();
    PacketHandlerFactory::Process(packet._head._id, packet._body);
}

void Net::OnDisconnect() {
    // Cleared before the event fires, so a listener that reconnects finds the connection already
    // marked as down.
    m_IsConnected = false;
    OnDisconnectHandler.Fire();
}
