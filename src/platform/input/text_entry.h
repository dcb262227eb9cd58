#pragma once

#include <string>

#include "platform/base/math/rect.h"

namespace engine {

/// Switches the system's text input (its input method or on-screen keyboard) on while a field is being edited.
namespace TextEntry {

void Begin(const void* editor);
/// Does nothing when another editor has begun since.
void End(const void* editor);
bool IsActive();
/// Where the caret is, in fractions of the screen from the bottom left, so that candidates open beside it.
void SetCaretArea(Rect area);

}  // namespace TextEntry

/// The system's clipboard; without a window, one of the process's own.
namespace Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace Clipboard
}  // namespace engine
