/*
 * Runs the game's life cycle: modules are registered on creation, started on the first frame and
 * stepped on each frame after that. The scripts start separately, once the resources are loaded,
 * from either `OnFirstFrame` or the callback set in `Init`; the static `initialize` flag makes the
 * later of the two do nothing. `Reset` takes scripts, panels, bundles and timers down over several
 * frames and clears that flag, so that the scripts can start again.
 */
#include "core/game_manager.h"

#include <ranges>

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "core/framework/app_facade.h"
#include "core/host_wiring.h"
#include "core/lua/lua_manager.h"
#include "core/timers/script_timer.h"
#include "core/util.h"
#include "launch/launch_boxes.h"
#include "launch/string_const.h"
#include "platform/assets/resources.h"
#include "platform/os/device.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/lua_state.h"
#include "platform/tween/tween.h"
#include "services/language/language_service.h"
#include "services/word_filter/word_filter.h"

using namespace engine;

namespace OrvoFramework {
namespace {

constexpr double kLongPauseSeconds = 600;
constexpr std::string_view kLauncherScene = "Scenes_Launcher";
// Below this, subtracting a step from the time of a long frame no longer changes it.
constexpr float kShortestStepSeconds = 0.0001F;

const RegisterComponent<GameManager> kGameManagerType("GameManager");

// A missing bundle module counts as not loading, so the waits in `Reset` end instead of hanging.
bool AreBundlesLoading() {
    const auto bundles = AssetBundleModule::GetInst();
    return bundles && bundles->IsLoadingAB();
}

// What a script's error carries after its message.
constexpr std::string_view kTracebackStart = "stack traceback:";
// What the box says for a failure whose message is empty or blank.
constexpr std::string_view kNoMessage = "a script failed and gave no message";

/// The first line of the message, before its stack, that holds more than blanks; none when there is no such line.
std::string FirstLineWithText(std::string_view text) {
    // Without a traceback `find` returns `npos` and the whole text is kept. For example,
    // "\na.lua:3: bad\nstack traceback:..." is cut before the traceback, its empty first line is
    // skipped, and "a.lua:3: bad" is returned.
    const std::string_view message = text.substr(0, text.find(kTracebackStart));
    for (const std::string_view line : std::views::split(message, '\n') | std::views::transform([](auto range) {
                                           return std::string_view(range.begin(), range.end());
                                       })) {
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) return std::string(line);
    }
    return {};
}

/// The game's own hook; a game without it has nothing to be told.
void CallOnInitOk(const LuaManager& lua) {
    const LuaFunction onInitOk = lua.GetState() ? lua.GetState()->GetFunction("Game.OnInitOK") : nullptr;
    if (onInitOk) onInitOk.Call();
}

}  // namespace

bool GameManager::initialize = false;
std::set<std::string> GameManager::startFailures;
float GameManager::LoicFrameTime = 0.05F;
float GameManager::ExecuteFrameTime = 1.0F / 60;
bool GameManager::isAppPaused = false;
float GameManager::m_fTimeScale = 1;
const ClassState GameManager::kState(initialize, startFailures, LoicFrameTime, ExecuteFrameTime, isAppPaused,
                                     m_fTimeScale);

Ref<GameManager> GameManager::GetInst() {
    return AppFacade::Instance().GetManager<GameManager>(ManagerName::Game);
}

std::shared_ptr<GameModule> GameManager::GetGameModule(std::string_view name) const {
    // A list searched from the front rather than a map, because its order is also the order in
    // which `CallModules` runs the modules.
    for (const auto& [moduleName, module] : GameModuleList) {
        if (moduleName == name) return module;
    }
    throw Error("there is no game module {0}", name);
}

void GameManager::RegisterGameModule(std::string name, std::shared_ptr<GameModule> _kModule) {
    const auto entry = std::ranges::find_if(GameModuleList, [&](const auto& entry) { return entry.first == name; });
    if (entry == GameModuleList.end()) {
        GameModuleList.emplace_back(std::move(name), std::move(_kModule));
    } else {
        entry->second = std::move(_kModule);
    }
}

template <class... Args>
void GameManager::CallModules(void (GameModule::*operation)(Args...), Args... arguments) {
    // Goes by index and reads the size anew each time, since a module may register another during
    // its call and so reallocate the list. A module appended that way is still reached in the same
    // pass.
    for (size_t i = 0; i < GameModuleList.size(); ++i) {
        // The copied pointer keeps a module alive until its call returns, even if it has itself
        // replaced meanwhile.
        const std::shared_ptr<GameModule> module = GameModuleList[i].second;
        (*module.*operation)(arguments...);
    }
}

void GameManager::OnCreate() {
    Log::Info("===========> GameManager Awake");
    HostWiring::Get().RegisterGameModules(*this);
}

void GameManager::OnFirstFrame() {
    // This is the modules' only start, so a broken script must not keep them from it.
    if (ResourceManager::GetInst()->ResourceLoadOk) StartScripts();
    CallModules(&GameModule::OnStart);
}

void GameManager::Init() {
    KeepAcrossScenes(gameObject());
    Tween::DefaultEase = Ease::Linear;
    // The callback holds a `Ref` and tests it, because loading may finish after this component is
    // gone.
    ResourceManager::GetInst()->LoadResource([self = Ref(this)] {
        if (self) self->StartRoutine(self->InitializeNextFrame());
    });
    Device::Get().neverSleep = true;
}

Routine GameManager::InitializeNextFrame() {
    co_await NextFrame();
    StartScripts();
}

// Keeps a script failure from leaving the frame or routine that starts the scripts. `Init_Start`
// goes to `OnInitialize` directly, so its caller gets the exception.
void GameManager::StartScripts() {
    try {
        OnInitialize();
    } catch (const std::exception& failure) {
        ReportStartFailure(failure);
    }
}

void GameManager::OnInitialize() {
    // The flag is set only after the last script has loaded. A start that throws halfway leaves it
    // false, and the next attempt runs all steps again from the top.
    if (initialize) return;
    HostWiring::Get().PrepareWaitingOverlay();
    const Ref<LuaManager> lua = GetLuaManager();
    lua->InitStart();
    WordFilter::Instance().Initialize();
    lua->DoFile("PreLoad");
    lua->DoFile("Base/Game_C");
    // The game may still run without what its hook failed to do, so the start goes on.
    try {
        CallOnInitOk(*lua);
    } catch (const std::exception& failure) {
        ReportStartFailure(failure);
    }
    lua->DoFile("Base/EventManager");
    initialize = true;
}

void GameManager::ReportStartFailure(const std::exception& failure) {
    const std::string text = failure.what();
    const std::string firstLine = FirstLineWithText(text);
    const std::string shown = firstLine.empty() ? std::string(kNoMessage) : firstLine;
    // The login flow tries the start again, and the same faults would only say the same again.
    if (!startFailures.insert(shown).second) return;
    // The log gets the full text with its stack, the box just the one line. A blank message is
    // logged behind the fallback text, so that the entry is not empty.
    Log::Error("{0}", firstLine.empty() ? Format("{0}: {1}", kNoMessage, text) : text);
    LaunchBoxes::ShowOk(StringConst::GetText(StringConst::kFileFailed) + "\n" + shown);
}

void GameManager::OnFrame() {
    // Fixed steps come before `OnUpdate`, so modules see this frame's steps done by then. The two
    // clocks keep separate remainders and counters.
    RunFixedSteps(Time::GetUnscaledDeltaTime(), UnscaledElsp, CurUnscaledFrame, &GameModule::OnUnscaledFixedUpdate);
    RunFixedSteps(Time::GetDeltaTime(), ScaledElsp, CurScaledFrame, &GameModule::OnScaledFixedUpdate);
    CallModules(&GameModule::OnUpdate);
    if (!isAppPaused) HostWiring::Get().CheckChannelAccount();
}

// Turns uneven frame times into equal steps and carries the rest over in `unused`. With a step of
// 1/60 s, a frame of 0.04 s gives two steps and leaves about 0.0067 s for the next frame. The
// counter goes up before the call, so the first step is number 1.
void GameManager::RunFixedSteps(float elapsed, float& unused, std::uint64_t& frame, FixedUpdate update) {
    unused += elapsed;
    while (unused >= ExecuteFrameTime) {
        ++frame;
        unused -= ExecuteFrameTime;
        CallModules(update, frame);
    }
}

void GameManager::OnLateFrame() {
    CallModules(&GameModule::OnLateUpdate);
}

void GameManager::OnAppPause(bool paused) {
    Log::Info("==========> OnApplicationPause {0}", paused);
    isAppPaused = paused;
    if (paused) {
        pauseTime = Clocks::EpochMilliseconds();
    } else {
        OnResume();
    }
}

void GameManager::OnResume() {
    HostWiring::Get().KeepResolution();
    // Dividing as a double keeps the fraction: 600000 ms is 600 s and counts as a long pause,
    // while 599999 ms is 599.999 s and does not. Before any pause, `pauseTime` holds the time at
    // which this object was made.
    const double seconds = static_cast<double>(Clocks::EpochMilliseconds() - pauseTime) / 1000;
    const std::string sceneName = Scenes().GetActiveScene().GetName();
    // In the launcher scene even a long pause does not cause a jump.
    if (sceneName != kLauncherScene && seconds >= kLongPauseSeconds) {
        HostWiring::Get().JumpToCheckUpdate();
        Log::Info("==========> LoginManager.Instance.JumpToCheckUpdate()");
    }
    Log::Info("==========> delta {0}, scene.name {1}", seconds, sceneName);
}

Routine GameManager::Reset() {
    // The caller owns this routine, which may therefore outlive the component.
    const Ref<GameManager> self = this;
    const HostWiring& wiring = HostWiring::Get();

    wiring.ResetCameraModule();
    co_await WaitWhile(AreBundlesLoading);
    Util::CallMethod("Game", "Clear");
    LanguageService::StaticClear();
    wiring.CloseFadeOverlay();
    // Waits again, because loads may have begun since the first wait, and panels and bundles must
    // not be torn down in the middle of one.
    co_await WaitWhile(AreBundlesLoading);
    wiring.ClosePanels();
    co_await NextFrame();

    // Comes a frame after the panels were closed, and the scripts' timers are reset before the Lua
    // state they belong to is closed below.
    if (const auto bundles = AssetBundleModule::GetInst()) bundles->AssetBundleModuleReset();
    self->GetGameModule<ScriptTimer>(ModuleName::ScalableTimer)->Reset();
    self->GetGameModule<ScriptTimer>(ModuleName::NormalTimer)->Reset();
    ResourceManager::GetInst()->Reset();
    co_await NextFrame();

    if (const auto lua = LuaManager::GetInst()) lua->Close();
    co_await NextFrame();

    Resources::UnloadUnused();  // such as the old manifest, and the materials that panels had copied
    WordFilter::Instance().Release();
    // Without this, `OnInitialize` would return at once on the next start and the scripts would
    // stay closed.
    initialize = false;
    startFailures.clear();  // the next start is a new one, whose failures the player must see again
    wiring.ResetLoginRecords();
}

void GameManager::OnAppQuit() {
    CallModules(&GameModule::Close);
}

void GameManager::OnDestroy() {
    // The Lua manager may already be gone when this component is destroyed, hence the test.
    if (const auto lua = LuaManager::GetInst()) lua->Close();
    Log::Info("~GameManager was destroyed");
}

int GameManager::GetLogicFrame() const {
    // Throws when the module under this name is missing or is not a `NormalScriptTimer`, so it can
    // be asked only after the modules are registered.
    return GetGameModule<NormalScriptTimer>(ModuleName::NormalTimer)->GetLogicFrame();
}

int GameManager::GetBattleLogicFrame() const {
    return GetGameModule<ScalableScriptTimer>(ModuleName::ScalableTimer)->GetBattleLogicFrame();
}

void GameManager::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
    m_fTimeScale = scale;
}

void GameManager::SetExecuteFrameTime(float seconds) {
    // Asks for what is usable rather than what is too short, so that NaN is refused too: each
    // comparison with it is false. Zero and negative steps fail as well, with which the loop in
    // `RunFixedSteps` would not end.
    const bool isUsable = seconds >= kShortestStepSeconds;
    if (!isUsable) throw Error("the fixed step must be at least {0:0.####} s, not {1}", kShortestStepSeconds, seconds);
    ExecuteFrameTime = seconds;
}

}  // namespace OrvoFramework
