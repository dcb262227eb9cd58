#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "devserver/mirror_server.h"
#include "platform/os/roots.h"

namespace {

constexpr int kHighestPort = 65535;

/// The ports are those that the sample names.
struct Options {
    std::string mirror = engine::Roots::Program().parent_path() / "mirror";
    int mirrorPort = 18080;
};

/// Must come before any thread starts, so that only `sigwait` takes these signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    const devserver::MirrorServer mirror(options.mirror, options.mirrorPort);
    // ./run waits for this line, so every server must be listening by now.
    std::cout << "Serving " << options.mirror << " at " << mirror.Url() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("The servers that the client needs for development, on loopback. It runs until it is interrupted.");
    app.add_option("--mirror", options.mirror, "The folder to serve (default: \"mirror\" beside the program's folder)");
    app.add_option("--port", options.mirrorPort, "The mirror's HTTP port; 0 takes any free one")
        ->capture_default_str()
        ->check(CLI::Range(0, kHighestPort));
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orvo-devserver: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
