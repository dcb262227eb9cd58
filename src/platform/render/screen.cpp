#include "platform/render/screen.h"

#include "platform/base/log.h"
#include "platform/base/math/mathf.h"
#include "platform/base/single.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"

namespace engine::Screen {
namespace {

/// The screen's pixels to one of the window's.
struct Resolution {
    Vector2 scale = Vector2::One();
};

constexpr int kDisplayLostExitCode = 1;

/// A run whose window system has gone can show nothing more, so it ends as closing the window does, with a failure.
/// A run that was already ending, as on an interrupt that also ended the display's server, just goes on ending.
void EndForLostDisplay(const std::string& display) {
    Engine& engine = Engine::Get();
    if (engine.IsQuitRequested()) return;
    Log::Error("the display {0} has gone away, so the game ends", display);
    engine.Quit(kDisplayLostExitCode);
}

/// Ties the window to the frame loop.
struct WindowLink {
    Window& window = Single<Window>();
    ScopedConnection pump = Engine::On(Phase::BeginFrame).Connect([this] { window.PumpEvents(); });
    ScopedConnection quit = window.QuitRequested.Connect([] { Engine::Get().Quit(); });
    ScopedConnection lost = window.DisplayLost.Connect(EndForLostDisplay);
    ScopedConnection pause = window.PauseChanged.Connect([](bool isPaused) { Engine::Get().SetPaused(isPaused); });
};

int Scaled(int length, float scale) {
    return std::clamp(Mathf::RoundToInt(length * scale), 1, kMaxTextureSize);
}

}  // namespace

void OpenWindow(const std::string& title, PixelSize size) {
    Single<Window>().Open(title, size);
    Single<WindowLink>();
    Graphics::SetDrawsEveryFrame(true);
}

PixelSize GetSize() {
    const PixelSize window = Single<Window>().GetSize();
    const Vector2 scale = Single<Resolution>().scale;
    return {Scaled(window.width, scale.x), Scaled(window.height, scale.y)};
}

int GetWidth() {
    return GetSize().width;
}

int GetHeight() {
    return GetSize().height;
}

Rect GetRect() {
    const PixelSize size = GetSize();
    return Rect(0, 0, size.width, size.height);
}

float GetDpi() {
    return Single<Window>().GetDpi() * Single<Resolution>().scale.y;
}

void SetResolution(int width, int height) {
    CheckTextureSize(width, height);
    const PixelSize window = Single<Window>().GetSize();
    Single<Resolution>().scale = {static_cast<float>(width) / window.width, static_cast<float>(height) / window.height};
}

Vector2 FromWindowPoint(Vector2 point) {
    return Vector2::Scale(Single<Window>().NormalizePoint(point), GetRect().Size());
}

}  // namespace engine::Screen
