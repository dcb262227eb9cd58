#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/base/single.h"
#include "platform/input/input_feed.h"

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
    if (event.state == SDL_PRESSED) {
        InputFeed::KeyDown(key, modifiers);
    } else {
        InputFeed::KeyUp(key, modifiers);
    }
}

/// From fractions of the window, measured from its top left.
Vector2 ToScreen(Vector2 fraction, Vector2 screenSize) {
    return {fraction.x * screenSize.x, (1 - fraction.y) * screenSize.y};
}

void FeedMousePosition(Uint32 windowId, int x, int y, Vector2 screenSize) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    if (width <= 0 || height <= 0) return;
    InputFeed::MouseMove(ToScreen({(x + 0.5F) / width, (y + 0.5F) / height}, screenSize));
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vector2 screenSize) {
    FeedMousePosition(event.windowID, event.x, event.y, screenSize);
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) InputFeed::MouseButton(0, isDown);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::MouseButton(1, isDown);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::MouseButton(2, isDown);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vector2 screenSize) {
    const Vector2 position = ToScreen({event.x, event.y}, screenSize);
    if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(position, event.fingerId);
    if (event.type == SDL_FINGERMOTION) InputFeed::FingerMove(position, event.fingerId);
    if (event.type == SDL_FINGERUP) InputFeed::FingerUp(position, event.fingerId);
}

void FeedSensor(const SDL_SensorEvent& event) {
    // The sensor reports the force that holds the device up; we report the pull on it.
    InputFeed::Acceleration(Vector3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY);
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event, Vector2 screenSize) {
    // SDL mirrors touches as mouse events and the reverse; we do that ourselves.
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            FeedMousePosition(event.motion.windowID, event.motion.x, event.motion.y, screenSize);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) FeedMouseButton(event.button, screenSize);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) FeedFinger(event.tfinger, screenSize);
            break;
        case SDL_MOUSEWHEEL: InputFeed::MouseWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_TEXTEDITING: InputFeed::Composition(event.edit.text); break;
        case SDL_SENSORUPDATE: FeedSensor(event.sensor); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) InputFeed::MouseLeave();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
            break;
        default: break;
    }
}

void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    AtShutdown([] { SDL_QuitSubSystem(SDL_INIT_SENSOR); });
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) return;
    }
}

}  // namespace engine
