#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct _XDisplay;

namespace engine {

/// Notices that the X server behind a window has gone away. Xlib's own answer to that is a message and an exit from
/// inside whichever call meets the closed connection first, while the drivers may go on drawing into it for many
/// seconds before one does. The watch turns it into a state that the frame loop reads, and keeps Xlib quiet.
class DisplayWatch {
public:
    /// Watches the window's X display. Gives none for other window systems.
    static std::unique_ptr<DisplayWatch> Of(SDL_Window* window);

    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;
    /// Destroy it only after the display has been closed: the display calls it when the connection breaks.
    ~DisplayWatch();

    /// Whether the connection has closed: the server hung up, or Xlib met the broken connection.
    bool IsLost();
    /// The display's name, as in DISPLAY.
    const std::string& GetName() const { return m_Name; }

private:
    explicit DisplayWatch(_XDisplay* display);

    static void MarkLost(_XDisplay* display, void* watch);

    int m_Socket;
    std::string m_Name;
    bool m_IsLost = false;
    int (*m_FormerHandler)(_XDisplay*);
};

}  // namespace engine
