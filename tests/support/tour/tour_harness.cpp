/*
 * Gives a Lua script the means to play and watch the game: functions that feed input, look up
 * objects, save pictures, question the game's own Lua machine and disturb the servers. The
 * constructor hooks the servers' polling to the end of a frame and the listening to the mixed
 * audio. Bind then installs the functions, which reach the harness through one file-wide pointer.
 */
#include "support/tour/tour_harness.h"

#include <iostream>
#include <thread>

#include "binding/binding.h"
#include "core/lua/lua_manager.h"
#include "platform/input/input_feed.h"
#include "platform/os/files.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/raycaster.h"
#include "platform/ui/rect/rect_utility.h"
#include "support/tour/census.h"

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kRest(5);

// Holds the harness that was bound last, which must outlive the script's calls.
TourHarness* bound = nullptr;  // a bound function cannot capture

Vector2 CenterOf(GameObject& object) {
    const RectTransform& rect = RectTransform::Of(object);
    const Canvas* above = Canvas::Above(rect);
    const Vector3 center = rect.TransformPoint(Vector3(rect.GetRect().Center()));
    // An object under no canvas is projected with a null camera.
    return RectUtility::WorldToScreenPoint(above ? above->GetEventCamera() : nullptr, center);
}

Ref<GameObject> TopmostAt(Vector2 point) {
    const std::vector<RaycastResult> hits = Raycaster::RaycastAll(point);
    // The first hit is the one in front; an empty point gives null.
    return hits.empty() ? nullptr : hits.front().gameObject;
}

/// Nil while the game has no machine. Only numbers, texts and truth values cross between machines.
LuaValue AskGame(const std::string& expression) {
    const auto manager = OrvoFramework::LuaManager::GetInst();
    LuaState* game = manager ? manager->GetState() : nullptr;
    // The parentheses cut the expression to exactly one value, so front() has something to take
    // even when a called function returns nothing: that gives nil.
    return game ? game->DoString("return (" + expression + ")").front() : LuaValue();
}

}  // namespace

TourHarness::TourHarness(PatchedServers& servers, std::filesystem::path pictures)
    : m_Servers(servers),
      m_Pictures(std::move(pictures)),
      m_Serving(Engine::On(Phase::EndOfFrame).Connect([&servers] { servers.Poll(); })),
      m_Hearing(Single<AudioDevice>().Mixed.Connect([this](std::span<const float> samples) { Hear(samples); })) {
    Files::CreateFolder(m_Pictures);
    // Clears pictures of an earlier run; files with another extension stay.
    for (const std::filesystem::path& file : Files::List(m_Pictures)) {
        if (file.extension() == ".png") Files::Delete(file);
    }
}

void TourHarness::Bind(LuaState& state) {
    bound = this;
    script::Module& module = state.GetBindings();
    // TakeLoudest returns the peak since it was last called and sets it back to zero, so a script
    // calls it once to clear old sound and again to measure. SkipTime casts the clock by reference
    // and so throws std::bad_cast when the engine does not run on a VirtualClock.
    module.Library("Harness")
        .Function("Press", [](Vector2 point) { InputFeed::FingerDown(point); })
        .Function("Move", [](Vector2 point) { InputFeed::FingerMove(point); })
        .Function("Release", [](Vector2 point) { InputFeed::FingerUp(point); })
        .Function("Type", [](const std::string& text) { InputFeed::Text(text); })
        .Function("HitKey", [](KeyCode key) { InputFeed::PressAndRelease(key); })
        .Function("CenterOf", CenterOf)
        .Function("TopmostAt", TopmostAt)
        .Function("SavePicture", [](const std::string& name) { bound->SavePicture(name); })
        .Function("TakeLoudest", [] { return std::exchange(bound->m_Loudest, 0); })
        .Function("AskGame", AskGame)
        .Function("TakeCensus", [] { return Json(TakeCensus()); })
        .Function("DropLink", [] { bound->m_Servers.Game().DropConnections(); })
        .Function("StopGameServer", [] { bound->m_Servers.Game().StopListening(); })
        .Function("StartGameServer", [] { bound->m_Servers.Game().Listen(); })
        .Function("Say", [](const std::string& line) { std::cout << line << std::endl; })
        .Function("SkipTime", [](double seconds) { dynamic_cast<VirtualClock&>(Clocks::Source()).Skip(seconds); })
        .Function("Rest", [] { std::this_thread::sleep_for(kRest); })
        .Function("SetScreenSize", [](int width, int height) { Screen::SetResolution(width, height); })
        .StaticProperty("PatchVersion", [] { return std::string(PatchedServers::kVersion); });
    // Comes after the whole library has been described.
    module.Install();
}

void TourHarness::CheckLog() const {
    const size_t count = m_Log.UnexpectedErrors().size();
    if (count > 0) throw Error("The run has failed. Errors logged: {0}", count);
}

void TourHarness::SavePicture(const std::string& name) {
    // The count goes up first, so a first picture named "shop" becomes 01_shop.png, and the files
    // sort in the order they were taken.
    const std::string file = Format("{0:00}_{1}.png", ++m_PictureCount, name);
    Files::WriteUnsynced(m_Pictures / file, Graphics::Capture().EncodePng());
}

void TourHarness::Hear(std::span<const float> samples) {
    // Keeps the largest swing either way: samples of 0.4 and -0.6 give 0.6.
    for (const float sample : samples) m_Loudest = std::max(m_Loudest, std::abs(sample));
}
