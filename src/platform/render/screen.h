#pragma once

#include "platform/base/math/rect.h"
#include "platform/os/window/window.h"

/// The picture that the cameras and the overlay draw, in pixels from the bottom left. It is stretched over the window,
/// and has the window's size until a resolution is set.
namespace engine::Screen {

/// Shows the window, draws every frame into it, and hands its quit and pause requests to the engine. Throws
/// `GraphicsError`. Without this call the run is headless.
void OpenWindow(const std::string& title, PixelSize size = Window::kDefaultSize);

PixelSize GetSize();
int GetWidth();
int GetHeight();
Rect GetRect();
/// The screen's own pixels to an inch, so fewer at a lower resolution.
float GetDpi();

/// When the window is resized later, the screen changes by the same factors.
void SetResolution(int width, int height);

/// From the position in a mouse event.
Vector2 FromWindowPoint(Vector2 point);

}  // namespace engine::Screen
