#include "platform/os/window/display_watch.h"

#include <poll.h>

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {
namespace {

/// The watch tells of a broken connection, once; Xlib's own handler would print a line of its own for it.
int StayQuiet(Display*) {
    return 0;
}

bool HasHungUp(int socket) {
    pollfd watched{.fd = socket, .events = POLLRDHUP, .revents = 0};
    const int ready = poll(&watched, 1, 0);
    return ready > 0 && (watched.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL));
}

}  // namespace

std::unique_ptr<DisplayWatch> DisplayWatch::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return std::unique_ptr<DisplayWatch>(new DisplayWatch(info.info.x11.display));
}

DisplayWatch::DisplayWatch(Display* display)
    : m_Socket(XConnectionNumber(display)),
      m_Name(XDisplayString(display)),
      m_FormerHandler(XSetIOErrorHandler(StayQuiet)) {
    // In place of the exit that would otherwise follow; every later Xlib call on the display then returns at once.
    XSetIOErrorExitHandler(display, MarkLost, this);
}

DisplayWatch::~DisplayWatch() {
    XSetIOErrorHandler(m_FormerHandler);
}

bool DisplayWatch::IsLost() {
    if (!m_IsLost && HasHungUp(m_Socket)) m_IsLost = true;
    return m_IsLost;
}

void DisplayWatch::MarkLost(Display*, void* watch) {
    static_cast<DisplayWatch*>(watch)->m_IsLost = true;
}

}  // namespace engine
