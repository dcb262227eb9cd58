/*
 * Translates SDL's window events into calls of InputFeed, with keys, buttons and positions in the
 * engine's own terms. SdlInput connects FeedEvent to the window when it is built, and FeedEvent
 * sorts the events by type. Update waits for the window to open and then, once, settles text input
 * and looks for an accelerometer, whose readings arrive as events like the rest.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/base/single.h"
#include "platform/input/input_feed.h"
#include "platform/input/text_entry.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, KeyCode> kSpecialKeys[] = {
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_AC_BACK, KeyCode::Escape},
};

// Up to 127, SDL's codes are ASCII codes as ours are, so they carry over even where the enum has
// no name for them, as for a comma. The function keys run in sequence on both sides: F3 becomes
// 215 + 2 = 217. SDL's codes for the other keys lie far above 127 and need the table.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key > 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    for (const auto& [sdlKey, code] : kSpecialKeys) {
        if (sdlKey == key) return code;
    }
    return KeyCode::None;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = ToKeyCode(event.keysym.sym);
    if (key == KeyCode::None) return;
    const int held = event.keysym.mod;
    const KeyModifiers modifiers{(held & KMOD_SHIFT) != 0, (held & KMOD_CTRL) != 0, (held & KMOD_ALT) != 0};
    // SDL's own repeats of a held key are key-down events too and pass through here.
    if (event.state == SDL_PRESSED) {
        InputFeed::KeyDown(key, modifiers);
    } else {
        InputFeed::KeyUp(key, modifiers);
    }
}

void FeedMousePosition(int x, int y) {
    InputFeed::MouseMove(Screen::FromWindowPoint(Vector2(x, y)));
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    // Comes first, so that the button changes at the place of the click. Buttons other than the
    // three below only move the mouse.
    FeedMousePosition(event.x, event.y);
    const bool isDown = event.state == SDL_PRESSED;
    // SDL counts left, middle and right as 1, 2 and 3; here the right one is 1 and the middle one
    // 2.
    if (event.button == SDL_BUTTON_LEFT) InputFeed::MouseButton(0, isDown);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::MouseButton(1, isDown);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::MouseButton(2, isDown);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fractions from the top left. On a screen of 800 by 600, (0.25, 0.1) becomes (200,
    // 540).
    const Vector2 position(event.x * Screen::GetWidth(), (1 - event.y) * Screen::GetHeight());
    if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(position, event.fingerId);
    if (event.type == SDL_FINGERMOTION) InputFeed::FingerMove(position, event.fingerId);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(position, event.fingerId);
}

void FeedSensor(const SDL_SensorEvent& event) {
    // The sensor reports the force that holds the device up; we report the pull on it.
    InputFeed::Acceleration(Vector3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY);
}

void FeedEvent(const SDL_Event& event) {
    // SDL mirrors touches as mouse events and the reverse; we do that ourselves.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            FeedMousePosition(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) FeedMouseButton(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) FeedFinger(event.tfinger);
            break;
        case SDL_MOUSEWHEEL: InputFeed::MouseWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_TEXTEDITING: InputFeed::Composition(event.edit.text); break;
        case SDL_SENSORUPDATE: FeedSensor(event.sensor); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::MouseLeave();
            // Releases may go to another window from now on, so whatever is held is let go here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
            break;
        default: break;
    }
}

void OpenAccelerometer() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        // The first accelerometer that opens is enough; quitting the subsystem closes it.
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) return;
    }
}

}  // namespace

SdlInput::SdlInput() : m_Events(Single<Window>().EventReceived.Connect(FeedEvent)) {}

SdlInput::~SdlInput() {
    // SDL counts the starts of a subsystem, so only a start that succeeded is matched by a quit.
    if (m_HasSensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::Update() {
    if (m_IsReady || !Single<Window>().IsOpen()) return;
    // Set before the sensors are tried, so a failed start is not tried again in each frame.
    m_IsReady = true;
    // SDL starts with text input on, and an input method would then swallow the movement keys.
    if (!TextEntry::IsActive()) SDL_StopTextInput();
    m_HasSensors = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (m_HasSensors) OpenAccelerometer();
}

}  // namespace engine
