/*
 * Runs an SFTP server inside the test process: libssh speaks SSH to the client and a child process
 * speaks SFTP. The constructor makes the host key, opens the listening socket and then starts a
 * thread that serves each connection to its end before it accepts the next. Serving means a key
 * exchange, an event loop that lasts until the client asks for a subsystem, and then a relay of
 * bytes between the SSH channel and the child's socket. The destructor wakes the thread by
 * shutting the listener down.
 */
#include "support/sftp/loopback_sftp_server.h"

#include <libssh/callbacks.h>
#include <libssh/server.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"

using namespace engine;

namespace {

constexpr const char* kSftpProgram = "/usr/lib/openssh/sftp-server";
// Relay sleeps on the program's socket alone, so bytes from the client can wait this long when the
// program is silent.
constexpr int kPollMilliseconds = 2;

/// One client's way from its password to the SFTP channel.
struct Login {
    Login() {
        // Stores the struct's size, by which libssh tells which callbacks it may look for, so it
        // comes before the fields are set.
        ssh_callbacks_init(&server);
        // libssh keeps pointers to this object and its two callback structs, so a Login must stay
        // where it is and outlive its session.
        server.userdata = this;
        server.auth_password_function = [](ssh_session, const char* user, const char* password, void*) -> int {
            const bool isRight = std::string_view(user) == LoopbackSftpServer::kUser &&
                                 std::string_view(password) == LoopbackSftpServer::kPassword;
            return isRight ? SSH_AUTH_SUCCESS : SSH_AUTH_DENIED;
        };
        server.channel_open_request_session_function = [](ssh_session session, void* self) {
            Login& login = *static_cast<Login*>(self);
            login.channel = ssh_channel_new(session);
            ssh_set_channel_callbacks(login.channel, &login.requests);
            return login.channel;
        };
        ssh_callbacks_init(&requests);
        requests.userdata = this;
        requests.channel_subsystem_request_function = [](ssh_session, ssh_channel, const char*, void* self) {
            // Ends the event loop in Serve, which then hands the channel to RunSftp.
            static_cast<Login*>(self)->wantsSftp = true;
            return SSH_OK;
        };
    }

    ssh_server_callbacks_struct server{};
    ssh_channel_callbacks_struct requests{};
    ssh_channel channel = nullptr;
    bool wantsSftp = false;
};

// The child gets the one socket as both its input and its output. The copies that dup2 makes
// survive the exec, while the originals close by their close-on-exec flag. The -d option sets the
// folder in which the client starts.
pid_t StartSftpProgram(int socket, const std::filesystem::path& loginFolder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, socket, STDOUT_FILENO);
    const char* arguments[] = {kSftpProgram, "-d", loginFolder.c_str(), nullptr};
    pid_t child = -1;
    posix_spawn(&child, kSftpProgram, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

/// Carries bytes both ways until either side ends.
void Relay(ssh_channel channel, int program) {
    char buffer[32 * 1024];
    while (!ssh_channel_is_eof(channel) && ssh_channel_is_open(channel)) {
        const int fromClient = ssh_channel_read_nonblocking(channel, buffer, sizeof(buffer), false);
        // Zero only means that the client has sent nothing yet. MSG_NOSIGNAL turns a write to a
        // program that has ended into an error; the SIGPIPE would otherwise kill the whole test
        // process.
        if (fromClient < 0 || (fromClient > 0 && send(program, buffer, fromClient, MSG_NOSIGNAL) < 0)) return;
        pollfd waiting{program, POLLIN, 0};
        // After bytes from the client more may be ready, so it only looks; otherwise it sleeps
        // briefly, which keeps the loop from spinning.
        if (poll(&waiting, 1, fromClient > 0 ? 0 : kPollMilliseconds) <= 0) continue;
        const ssize_t fromProgram = read(program, buffer, sizeof(buffer));
        if (fromProgram <= 0 || ssh_channel_write(channel, buffer, fromProgram) < 0) return;
    }
}

void RunSftp(ssh_channel channel, const std::filesystem::path& loginFolder) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    const pid_t child = StartSftpProgram(ends[1], loginFolder);
    // While this process held the child's end open, Relay could never read the end of the stream
    // after the child exits.
    close(ends[1]);
    Relay(channel, ends[0]);
    // Closing comes before waiting: it ends the child's input, and the child exits on that. The
    // other way round both would wait for each other.
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    ssh_channel_close(channel);
}

}  // namespace

LoopbackSftpServer::LoopbackSftpServer(std::filesystem::path loginFolder)
    : m_LoginFolder(std::move(loginFolder)), m_Bind(ssh_bind_new()) {
    MakeHostKey();
    Listen();
    // Starts last, because the thread uses the listener and the bind with its key.
    m_Thread = std::thread([this] {
        for (int connection; (connection = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            Serve(connection);
    });
}

LoopbackSftpServer::~LoopbackSftpServer() {
    // Makes the blocked accept4 fail, which a mere close would not do. The join then waits for a
    // connection still being served, and only after it may the listener and the bind go.
    shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    close(m_Listener);
    ssh_bind_free(m_Bind);
}

void LoopbackSftpServer::MakeHostKey() {
    ssh_key key = nullptr;
    if (ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) != SSH_OK) throw Error("cannot make a host key");
    unsigned char* hash = nullptr;
    size_t hashSize = 0;
    ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashSize);
    char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hashSize);
    // libssh puts "SHA256:" in front of the Base64 text, and these seven characters are cut off.
    m_Fingerprint = std::string(text).substr(std::string_view("SHA256:").size());
    ssh_string_free_char(text);
    ssh_clean_pubkey_hash(&hash);
    // The bind owns the key from here on and frees it in ssh_bind_free.
    ssh_bind_options_set(m_Bind, SSH_BIND_OPTIONS_IMPORT_KEY, key);
}

void LoopbackSftpServer::Listen() {
    // The port stays zero, so the system picks a free one; getsockname below reads it back into
    // the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, SOMAXCONN) != 0) throw Error("cannot listen");
    getsockname(m_Listener, generic, &size);
    m_Port = ntohs(address.sin_port);
}

void LoopbackSftpServer::Serve(int connection) const {
    // Declared before the guard that frees the session, so it is destroyed after the session that
    // points into it.
    Login login;
    ssh_session session = ssh_new();
    const ScopeExit endSession([&] {
        ssh_disconnect(session);
        ssh_free(session);
    });
    ssh_set_server_callbacks(session, &login.server);
    if (ssh_bind_accept_fd(m_Bind, session, connection) != SSH_OK || ssh_handle_key_exchange(session) != SSH_OK) return;
    ssh_set_auth_methods(session, SSH_AUTH_METHOD_PASSWORD);

    ssh_event events = ssh_event_new();
    ssh_event_add_session(events, session);
    while (!login.wantsSftp && ssh_is_connected(session) && ssh_event_dopoll(events, -1) != SSH_ERROR) continue;
    // The session lives on for the relay, so it must leave the event before the event is freed.
    ssh_event_remove_session(events, session);
    ssh_event_free(events);
    if (login.wantsSftp) RunSftp(login.channel, m_LoginFolder);
}
