/*
 * Owns an SDL window and its OpenGL ES 3 context. Open and RequireContext both go through
 * CreateContext, the first for a visible window, the second for a hidden one on SDL's offscreen
 * driver, and a context made by either rules out a later Open. PumpEvents turns SDL events into
 * size and pause changes and signals. Once the display watch reports the connection lost, polling
 * and presenting stop, and teardown lets the SDL objects go without touching them.
 */
#include "platform/os/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/os/window/display_watch.h"
#include "platform/os/window/driver_leaks.h"

namespace engine {
namespace {

constexpr const char* kHeadlessDriver = "offscreen";
constexpr float kFallbackDpi = 160;
constexpr PixelSize kHiddenSize = {16, 16};  // headless frames go to textures, never to this surface
constexpr int kFirstDisplay = 0;

// Only ever counts up, so an id is not used twice in a process and anything tied to an earlier
// context can be told apart.
int contextsMade = 0;
int livingContext = 0;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Rect Centred(PixelSize size) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
}

/// Where a window of the size goes: the middle of the first display's desktop (less its panels), and no larger.
SDL_Rect PlaceOnDesktop(PixelSize size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(kFirstDisplay, &desktop) != 0) return Centred(size);
    const PixelSize fitted = FitInside(size, {desktop.w, desktop.h});
    // The offsets keep the window clear of panels: in a usable area of 1920 x 1040 that starts at
    // y 40, a window of 1334 x 750 goes to 293, 185.
    const int left = desktop.x + (desktop.w - fitted.width) / 2;
    const int top = desktop.y + (desktop.h - fitted.height) / 2;
    return {left, top, fitted.width, fitted.height};
}

}  // namespace

PixelSize FitInside(PixelSize size, PixelSize room) {
    if (room.width < 1 || room.height < 1) return size;  // a room of no size tells nothing
    // The tighter side decides: 1334 x 750 in a room of 1000 x 700 takes the smaller of 0.75 and
    // 0.93 and becomes 1000 x 562. The scaling below keeps a thin side from rounding to 0.
    const double scale =
        std::min(static_cast<double>(room.width) / size.width, static_cast<double>(room.height) / size.height);
    if (scale >= 1) return size;
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {scaled(size.width), scaled(size.height)};
}

Window::Window() = default;

Window::~Window() {
    DestroyContext();
}

bool Window::HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void Window::Open(const std::string& title, PixelSize size) {
    if (m_Context) throw GraphicsError("the window must be opened once, before anything is drawn");
    CreateContext(title, size, true);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == kHeadlessDriver) {  // SDL's last resort
        DestroyContext();
        throw GraphicsError("no window can be opened: the display does not answer");
    }
    m_IsOpen = true;
    m_DisplayWatch = DisplayWatch::Of(m_Window);
    SDL_GL_SetSwapInterval(0);  // the main loop paces the frames
    ReadSize();
}

// Leaves m_Size alone, so a headless run keeps its nominal size although the hidden window is 16 x
// 16.
void Window::RequireContext() {
    if (!m_Context) CreateContext("", kHiddenSize, false);
}

int Window::ContextId() {
    return livingContext;
}

void Window::CreateContext(const std::string& title, PixelSize size, bool isVisible) {
    // With a visible window SDL turns SIGINT and SIGTERM into a quit event. Headless, PumpEvents
    // reads no events, so the signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isVisible ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Drops the override that an earlier headless context in this process may have left.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isVisible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kHeadlessDriver, SDL_HINT_OVERRIDE);

    m_HasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (m_HasVideo) {
        AskForGles3();
        const Uint32 flags = isVisible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
        const SDL_Rect place = isVisible ? PlaceOnDesktop(size) : Centred(size);
        m_Window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_OPENGL | flags);
    }
    // Each step runs only if the one before it worked, so the check of m_Context below catches a
    // failure in any of them.
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    // Comes after the context, whose making loads the driver: only a library that is already
    // loaded can be kept.
    KeepDriversForLeakReport();
    if (!m_Context) {
        // Copied before the teardown, whose own SDL calls may replace the error text.
        const std::string reason = SDL_GetError();
        DestroyContext();
        throw GraphicsError("OpenGL ES 3 is not available ({0}). Install libgles2, libegl-mesa0 and libgl1-mesa-dri.",
                            reason);
    }
    livingContext = ++contextsMade;
}

// Releases in the reverse order of making. Each member is cleared as it goes, so the destructor
// finds nothing left to do after a failed Open.
void Window::DestroyContext() {
    if (IsDisplayLost()) return ForgetContext();
    if (m_Context) SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
    if (m_Window) SDL_DestroyWindow(std::exchange(m_Window, nullptr));
    if (std::exchange(m_HasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_DisplayWatch.reset();  // after the display, which calls it
    livingContext = 0;
}

void Window::ForgetContext() {
    // The server took the window and the context with it, and the drivers fail when they reach for them: they stay
    // as they are until the process ends.
    m_Context = nullptr;
    m_Window = nullptr;
    m_HasVideo = false;
    livingContext = 0;
    // The display still calls its watch, up to the process's very end.
    static auto* const keptWatches = new std::vector<std::unique_ptr<DisplayWatch>>;
    // The vector is never deleted, so the watches in it are not destroyed at exit either.
    keptWatches->push_back(std::move(m_DisplayWatch));
}

void Window::Resize(PixelSize size) {
    if (size.width < 1 || size.height < 1) throw Error("a window cannot be {0} x {1}", size.width, size.height);
    if (m_IsOpen) SDL_SetWindowSize(m_Window, size.width, size.height);
    // With an open window, the size event that follows replaces this with the drawable's size in
    // pixels, which can differ on a high-DPI display.
    m_Size = size;
}

float Window::GetDpi() const {
    float dpi = 0;
    if (m_IsOpen) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), nullptr, &dpi, nullptr);
    return dpi > 0 ? dpi : kFallbackDpi;
}

Vector2 Window::NormalizePoint(Vector2 point) const {
    PixelSize size = m_Size;
    // Mouse positions come in window units, which need not be the pixels of m_Size. In a window of
    // 800 x 600 the point (200, 150) becomes (0.25, 0.75).
    if (m_IsOpen) SDL_GetWindowSize(m_Window, &size.width, &size.height);
    return {point.x / size.width, 1 - point.y / size.height};
}

void Window::PumpEvents() {
    if (!m_IsOpen) return;
    SDL_Event event;
    while (!IsDisplayLost() && SDL_PollEvent(&event)) {
        // Goes first, so that listeners of EventReceived already see the new size and pause state.
        Handle(event);
        EventReceived.Fire(event);
    }
    if (IsDisplayLost() && !std::exchange(m_IsLossTold, true)) DisplayLost.Fire(m_DisplayWatch->GetName());
}

bool Window::IsDisplayLost() const {
    return m_DisplayWatch && m_DisplayWatch->IsLost();
}

void Window::Present() {
    if (m_IsOpen && !IsDisplayLost()) SDL_GL_SwapWindow(m_Window);
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) QuitRequested.Fire();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
    }
}

void Window::ReadSize() {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_Window, &size.width, &size.height);
    // A reading of zero keeps the last size. With the check in Resize, m_Size thus stays positive.
    if (size.width > 0 && size.height > 0) m_Size = size;
}

void Window::SetPaused(bool isPaused) {
    // Minimising and going to the background both ask for a pause; only a real change fires the
    // signal.
    if (std::exchange(m_IsPaused, isPaused) != isPaused) PauseChanged.Fire(isPaused);
}

}  // namespace engine
