#pragma once

#include <string>

#include "platform/base/enum_names.h"

namespace engine {

// clang-format off
/// Keys that write a character have its lower-case ASCII code.
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 200, UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

EnumNames NamesOf(KeyCode);

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;

    /// Control alone, as in the copy and paste shortcuts.
    bool IsShortcut() const { return control && !shift && !alt; }
};

enum class KeyEventType { KeyDown, KeyUp, Command };

/// An entry of the keyboard queue. Held keys repeat. Typed text comes as key-down events of its own, one for each
/// UTF-16 unit and with no key; only Return and Tab carry both a key and a character.
struct KeyEvent {
    static constexpr std::string_view kSelectAll = "SelectAll";

    KeyEventType type = KeyEventType::KeyDown;
    KeyCode keyCode = KeyCode::None;
    char16_t character = 0;
    KeyModifiers modifiers;
    std::string commandName;
};

}  // namespace engine
