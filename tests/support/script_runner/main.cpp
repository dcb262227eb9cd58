/*
 * Boots an engine without the usual game window loop and uses it to run one Lua file, or to print
 * what scripts can see. Run sets up folders, clock and engine, then picks the task. A file runs in
 * the game's own Lua state once the client is ready, or in a separate one from the first frame; a
 * tour adds servers and a harness. Failures travel up as exceptions to main, which turns them into
 * the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/client_app.h"
#include "core/lua/lua_manager.h"
#include "platform/base/math/random.h"
#include "platform/base/strings.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/engine.h"
#include "platform/script/binder.h"
#include "platform/script/surface.h"
#include "support/client/sample_game.h"
#include "support/engine/temp_folder.h"
#include "support/script/script_run.h"
#include "support/script/standalone_state.h"
#include "support/script_runner/script_reference.h"
#include "support/tour/tour_harness.h"

using namespace engine;

namespace {

struct Options {
    std::string file;
    std::string package = SampleGame::Package();
    std::string mirrorUrl = SampleGame::MirrorUrl();
    std::string tourPictures;
    bool listsBindings = false;
    bool printsReference = false;
    bool isRealTime = false;
    bool isFromStart = false;
};

void ListBindings() {
    // Keeps lower log levels off the console, so that they do not mix with the printed rows.
    Log::SetConsoleLevel(LogLevel::Warning);
    const auto state = OpenStandaloneState();
    for (const script::MemberListing& row : state->GetBindings().ListMembers()) {
        std::cout << Join({row.table, row.member, row.kind, row.value}, "\t") << "\n";
    }
}

void PrintReference() {
    Log::SetConsoleLevel(LogLevel::Warning);
    std::cout << ScriptReferencePage(DescribeSurface(*OpenStandaloneState()));
}

void RunFrame(Engine& engine) {
    engine.Step();
    engine.HoldFrameRate();
}

LuaState& AwaitGameState(Engine& engine) {
    // The limit is in real seconds, so it holds under the virtual clock too, where frames do not
    // follow real time.
    const double deadline = Clocks::RealSeconds() + SampleGame::kStartUpSeconds;
    while (!ClientApp::IsReady()) {
        if (Clocks::RealSeconds() > deadline) throw Error("the client did not start; the log says why");
        RunFrame(engine);
    }
    return *OrvoFramework::LuaManager::GetInst()->GetState();
}

/// The game has no machine in the first frames, and closes it at every return to the launcher.
std::unique_ptr<LuaState> OpenStateFor(const std::string& file) {
    auto state = OpenStandaloneState();
    // Lets the script require files that lie beside it, whatever the working directory is.
    state->AddSearchPath(std::filesystem::absolute(file).parent_path());
    return state;
}

void RunScript(Engine& engine, LuaState& state, const std::string& file) {
    const ScriptRun run(state, state.Load(Files::ReadText(file), file));
    while (!run.IsOver() && !engine.IsQuitRequested()) RunFrame(engine);
    // The text goes in as an argument, so braces in a traceback are not read as format fields.
    if (const auto failure = run.GetFailure()) throw ScriptError("{0}", *failure);
}

void RunFile(Engine& engine, const Options& options) {
    ClientApp::Start({options.mirrorUrl});
    const auto ownState = options.isFromStart ? OpenStateFor(options.file) : nullptr;
    // Only the chosen side is evaluated, so a script with its own state does not wait for the
    // client to be ready.
    RunScript(engine, ownState ? *ownState : AwaitGameState(engine), options.file);
}

void RunTour(Engine& engine, PatchedServers& servers, const Options& options) {
    Log::SetConsoleLevel(LogLevel::Error);
    // The language and the harness are in place before the client starts, so they apply from its
    // first frame.
    Device::Get().systemLanguage = "English";
    TourHarness harness(servers, options.tourPictures);
    ClientApp::Start({servers.MirrorUrl()});
    const auto state = OpenStateFor(options.file);
    harness.Bind(*state);
    // A failing script does not leave the function here: the picture is saved, and the log is
    // still checked.
    if (!RunGuarded("the tour", [&] { RunScript(engine, *state, options.file); })) harness.SavePicture("failure");
    harness.CheckLog();
}

void Run(const Options& options) {
    // Locals go in reverse order, so the engine ends before the servers, and the data folder goes
    // last.
    const TempFolder data;
    Roots::Set(options.package, data.Path());
    const auto servers = options.tourPictures.empty() ? nullptr : std::make_unique<PatchedServers>();
    if (!options.isRealTime) Random::Seed(1);  // so that a failure can be repeated
    Engine engine(options.isRealTime ? nullptr : std::make_shared<VirtualClock>());
    // The two printing tasks come after the engine is made, since a standalone state needs one
    // running, but they do not start the client.
    if (options.listsBindings) return ListBindings();
    if (options.printsReference) return PrintReference();
    servers ? RunTour(engine, *servers, options) : RunFile(engine, options);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Boots the client headless on the sample, in a fresh data folder, and runs a script as a routine.");
    // Exactly one of the three tasks must be given, so Run does not have to settle between them.
    auto* task = app.add_option_group("Task")->require_option(1);
    task->add_option("file", options.file, "The Lua file; the exit code is 0 when it returns and 1 when it fails");
    task->add_flag("--list-bindings", options.listsBindings, "Print every member that scripts see");
    task->add_flag("--reference", options.printsReference, "Print the page docs/script-reference.md");
    app.add_flag("--real-time", options.isRealTime, "Use the real clocks in place of 1/60 s a frame, for real sockets");
    app.add_option("--package", options.package, "The installed package to boot on (default: the sample's)");
    app.add_option("--mirror", options.mirrorUrl, "The file server to launch from (default: the sample's mirror)");
    app.add_flag("--from-start", options.isFromStart, "Run the file from the first frame, in a Lua state of its own");
    app.add_option("--tour", options.tourPictures,
                   "As --from-start, against the development servers and with the global Harness to play by. Pictures "
                   "go into this folder, and a logged error fails the run");
    // Returns from main by itself on bad arguments and on --help, before any engine exists.
    CLI11_PARSE(app, argc, argv);

    try {
        Run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
