/*
 * Runs the mirror, login and game servers in one process until a stop signal arrives. `main` turns
 * the command line into `Options`, and `Serve` blocks the signals, starts the servers, prints
 * their addresses and polls. A failure to start ends up in `main` as an exception and becomes the
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "devserver/game/dev_servers.h"
#include "devserver/mirror_server.h"
#include "platform/os/roots.h"

namespace {

// The largest 16-bit number. `PacketServer::Listen` passes the port through `htons`, which would
// cut 65536 down to 0.
constexpr int kHighestPort = 65535;
// Two milliseconds, the longest that the loop in `Serve` sleeps between two polls.
constexpr timespec kPollPause = {.tv_nsec = 2'000'000};

/// The ports are those that the sample names.
struct Options {
    std::string mirror = engine::Roots::Program().parent_path() / "mirror";
    int mirrorPort = 18080;
    int loginPort = 7101;
    int gamePort = 7102;
    std::string linkKey = "sample01";
    int queueLength = 0;
};

/// Must come before any thread starts, so that only `sigtimedwait` takes these signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // Threads inherit the mask of the thread that starts them, so those started later block these
    // signals too.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The wait at the end doubles as the pause between polls: `sigtimedwait` gives -1 when the time
// runs out, and the signal's positive number when one arrives. The loop then ends, and the servers
// are destroyed on return.
void Serve(const Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    const devserver::MirrorServer mirror(options.mirror, options.mirrorPort);
    devserver::DevServers servers(options.linkKey, options.loginPort, options.gamePort);
    // Set before the first poll, so that it holds for the first player too.
    servers.game.queueLength = options.queueLength;
    // ./run waits for this line, so every server must be listening by now.
    std::cout << "Serving " << options.mirror << " at " << mirror.Url() << std::endl;
    // The URLs come from the servers and not from the options, so a port given as 0 shows up as
    // the real one.
    std::cout << "Login server at " << servers.login.GetUrl() << ", game server at " << servers.game.GetUrl()
              << std::endl;

    while (sigtimedwait(&stopSignals, nullptr, &kPollPause) < 0) servers.Poll();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("The servers that the client needs for development, on loopback. It runs until it is interrupted.");
    app.add_option("--mirror", options.mirror, "The folder to serve (default: \"mirror\" beside the program's folder)");
    app.add_option("--port", options.mirrorPort, "The mirror's HTTP port; 0 takes any free one")
        ->capture_default_str()
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--login-port", options.loginPort, "The login server's port")
        ->capture_default_str()
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--game-port", options.gamePort, "The game server's port")
        ->capture_default_str()
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--key", options.linkKey, "The link's key of 8 bytes (default: the sample's)");
    // With 3, a player is told 3, 2 and 1, and may enter after the third request.
    app.add_option("--queue", options.queueLength, "The place at which players join the game server's queue");
    // Returns from `main` by itself for `--help` or an option that fails its check, before any
    // server starts.
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Reached, for example, when a port is in use or the key has the wrong size.
        std::cerr << "orvo-devserver: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
