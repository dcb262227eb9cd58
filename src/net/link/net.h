#pragma once

#include <deque>

#include "net/wire/packet_data.h"
#include "platform/scene/common.h"

namespace google::protobuf {
class MessageLite;
}

namespace KavoGame::Network {
class TcpClient;
class TcpClientConnector;
class TcpClientHeartBeat;
}  // namespace KavoGame::Network

/// The client's one link, to a login server or a game server. It numbers what it sends, keeps what must survive a lost
/// connection until the server acknowledges it, and hands what it receives to the packet handlers once a frame.
class Net : public Component {
public:
    static Ref<Net> Instance();

    /// Tries the "host:port" addresses in random order, until one connects.
    Routine Open(std::vector<std::string> urls);
    /// Starts a new conversation: the numbers start again, and nothing is kept.
    Routine Open(std::string host, int port);
    /// Connects to the same server again, and keeps the conversation.
    Routine Connect();
    /// Ends the conversation and any connect under way, without telling the subscribers.
    void Close();
    /// Drops the connection but keeps the conversation. The loss is reported like any other.
    void Disconnect();
    /// From a successful connect until the loss is reported or the link is closed.
    bool Connected() const { return m_IsConnected; }

    /// With `retrans` the message is kept until the server acknowledges it. One that is too long is logged and refused.
    void Send(std::uint16_t msgid, const google::protobuf::MessageLite& msg, bool retrans);

    void StartHeartBeat();
    void CloseHeartBeat();

    /// Before a reconnect: the new connection's first packet tells where the numbering stands, and kept messages wait
    /// for `RetransCmd`.
    void ResetSeqAndWaitRestore();
    /// While set, messages carry the number 1 and the numbering stands still.
    void SetUseReverifyingSeq(bool use) { _use_reverifying_seq = use; }
    /// Sends every kept message, oldest first, under new numbers.
    void RetransCmd();

    /// Fires once when a connected link is found lost.
    Signal<> OnDisconnectHandler;
    /// The link's key, from the package's settings.
    std::string _cipher;

private:
    using PacketData = KavoGame::Network::PacketData;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Close(); }

    Routine ConnectTo(std::string host, int port);
    void EndConnection();
    void ResetConversation();
    bool NumberAndSend(PacketData& packet);
    void Send(engine::ByteView data);
    void Receive(engine::ByteView content);
    void OnDisconnect();

    static Ref<Net> _instance;

    std::shared_ptr<KavoGame::Network::TcpClient> _client;
    std::shared_ptr<KavoGame::Network::TcpClientConnector> m_Connector;
    std::shared_ptr<KavoGame::Network::TcpClientHeartBeat> _client_heartbeat;
    bool m_IsConnected = false;
    int m_CloseCount = 0;

    std::uint16_t _seq = 0;
    std::uint16_t _ack = 0;
    bool _seq_restore_wait = false;
    bool _use_reverifying_seq = false;
    std::deque<PacketData> _snd_queue;
    /// Present during a reconnect: the kept messages that have no number yet.
    std::optional<std::deque<PacketData>> m_Unnumbered;
};
