#include <unistd.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <cmath>
#include <csignal>
#include <iostream>

#include "app/client_app.h"
#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/os/roots.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/script/frame_watchdog.h"
#include "platform/script/script_guard.h"

using namespace engine;

namespace {

constexpr const char* kWindowTitle = "Orvo";
/// A frame that holds the screen still for longer is logged, so that a stall of the main thread shows.
constexpr double kSlowFrameSeconds = 0.1;
/// Slow frames are one kind of warning, written once and then counted, as a repeated error is.
constexpr const char* kSlowFrames = "A frame took more than 100 ms";

std::atomic<int> stopRequests = 0;
static_assert(std::atomic<int>::is_always_lock_free, "counted in a signal handler");
std::atomic<int> firstStop = 0;  // the signal

/// Ends the process as the signal does by default, so that its parent sees what ended it.
[[noreturn]] void EndBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);  // the signal was blocked
}

/// The first stop interrupts a script that holds the frame; a second, when that has not ended the client, ends it at
/// once.
void OnStopSignal(int signal) {
    if (stopRequests.fetch_add(1) == 0) {
        firstStop = signal;
        return ScriptGuard::Interrupt();
    }
    constexpr std::string_view kAtOnce = "orvo-client: stopped at once\n";
    (void)!write(STDERR_FILENO, kAtOnce.data(), kAtOnce.size());
    EndBySignal(signal);
}

/// The watchdog's end, when the first stop could not interrupt what holds the frame: as a second stop would, saying
/// where the frame is held.
void EndHeldClient(const std::string& where) {
    const std::string line = Format("orvo-client: stopped at once: {0}\n", where);
    Log::TryWriteRepeatCounts();
    (void)!write(STDERR_FILENO, line.data(), line.size());
    EndBySignal(firstStop);
}

/// Lets an interrupt end the client as closing its window does.
void QuitOnSignals(Engine& engine) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, OnStopSignal);
    Engine::On(Phase::BeginFrame).Connect([&engine] {
        ScriptGuard::BeginFrame();
        if (stopRequests > 0) engine.Quit();
    });
}

void LogSlowFrames() {
    Engine::On(Phase::BeginFrame).Connect([] {
        const double seconds = Time::GetUnscaledDeltaTime();
        if (Time::GetFrameCount() > 1 && seconds > kSlowFrameSeconds) {
            Log::CountedWarning(kSlowFrames, Format("A frame took {0} ms", std::lround(seconds * 1000)));
        }
    });
}

void OpenWindowAndSpeakers() {
    if (!Window::HasDisplay()) throw Error("there is no display to open a window on; --headless runs without one");
    Screen::OpenWindow(kWindowTitle);
    Single<AudioDevice>().OpenSpeakers();
}

int RunClient(bool isHeadless) {
    const FrameWatchdog watchdog(EndHeldClient);
    Engine engine;
    QuitOnSignals(engine);
    LogSlowFrames();
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit then fails the write, as a full disk does
    if (!isHeadless) OpenWindowAndSpeakers();
    ClientApp::Start();
    engine.Run();
    ScriptGuard::EndInterrupts();
    return engine.GetExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    std::string package;
    std::string data;
    bool isHeadless = false;
    CLI::App app("The game client.");
    app.add_option("--package", package, "The installed package (default: \"package\" beside the program's folder)");
    app.add_option("--data", data, "Where downloads and settings go (default: \"orvo\" under XDG_DATA_HOME)");
    app.add_flag("--headless", isHeadless, "Run without a window or sound");
    CLI11_PARSE(app, argc, argv);

    try {
        Roots::Set(package, data);
        const int exitCode = RunClient(isHeadless);
        Log::WriteRepeatCounts();
        return exitCode;
    } catch (const std::exception& error) {
        std::cerr << "orvo-client: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
