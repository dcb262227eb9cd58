#pragma once

#include <filesystem>
#include <string>
#include <thread>

struct ssh_bind_struct;

/// A real SFTP server on a free loopback port: libssh in front of the system's sftp-server program, with a fresh host
/// key and one made-up account. It serves one connection at a time.
class LoopbackSftpServer {
public:
    static constexpr const char* kUser = "player";
    static constexpr const char* kPassword = "open-sesame";

    explicit LoopbackSftpServer(std::filesystem::path loginFolder);
    ~LoopbackSftpServer();

    int Port() const { return m_Port; }
    /// SHA-256 of the host key, in Base64.
    const std::string& Fingerprint() const { return m_Fingerprint; }

private:
    void MakeHostKey();
    void Listen();
    void Serve(int connection) const;

    std::filesystem::path m_LoginFolder;
    ssh_bind_struct* m_Bind;
    int m_Listener = -1;
    int m_Port = 0;
    std::string m_Fingerprint;
    std::thread m_Thread;
};
