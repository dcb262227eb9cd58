#pragma once

#include <memory>
#include <string>

#include "platform/base/error.h"
#include "platform/base/math/vector2.h"
#include "platform/base/signal.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class DisplayWatch;

/// This machine cannot draw. The message says what to install.
class GraphicsError : public Error {
    using Error::Error;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The size, scaled down as a whole until it fits the room; a size that fits already stays as it is.
PixelSize FitInside(PixelSize size, PixelSize room);

/// The run's window and its OpenGL ES 3 context; reach it as `Single<Window>()`. A run that never opens it is
/// headless: it has a size all the same, and gets a context without a display when something is first drawn.
class Window {
public:
    static constexpr PixelSize kDefaultSize = {1334, 750};

    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Whether there is a desktop to open a window on.
    static bool HasDisplay();

    /// Shows the window, centred on the desktop, and scaled down to fit it where the size is larger. Call it before
    /// anything is drawn. Throws `GraphicsError`.
    void Open(const std::string& title, PixelSize size = kDefaultSize);
    bool IsOpen() const { return m_IsOpen; }

    /// Makes sure of a current context. Throws `GraphicsError`.
    void RequireContext();
    /// Tells the living context from those of earlier runs; 0 while there is none.
    static int ContextId();

    PixelSize GetSize() const { return m_Size; }
    void Resize(PixelSize size);
    float GetDpi() const;
    /// Turns the position in a mouse event into 0..1 across the window, from the bottom left.
    Vector2 NormalizePoint(Vector2 point) const;

    /// Fires the signals below for everything that happened since the last call.
    void PumpEvents();
    /// Whether the window system has gone away, as when its server ends. Nothing is drawn or asked of it then.
    bool IsDisplayLost() const;
    /// Shows what was drawn into the context's own framebuffer.
    void Present();

    Signal<const SDL_Event&> EventReceived;
    Signal<> QuitRequested;
    Signal<bool> PauseChanged;  // true when minimised or sent to the background
    /// Once, from `PumpEvents`, with the display's name, when the window system has gone away.
    Signal<const std::string&> DisplayLost;

private:
    void CreateContext(const std::string& title, PixelSize size, bool isVisible);
    void DestroyContext();
    void ForgetContext();
    void Handle(const SDL_Event& event);
    void ReadSize();
    void SetPaused(bool isPaused);
    void WatchDisplay();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    PixelSize m_Size = kDefaultSize;
    bool m_HasVideo = false;
    bool m_IsOpen = false;
    bool m_IsPaused = false;
    bool m_IsLossTold = false;
    std::unique_ptr<DisplayWatch> m_DisplayWatch;
};

}  // namespace engine
