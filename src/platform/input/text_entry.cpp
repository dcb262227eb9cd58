/*
 * Switches SDL's text input on and off for one editor at a time and wraps the clipboard. The
 * latest editor to begin owns the input. Without a real display the editor is still tracked, but
 * SDL's text input is left alone and the clipboard is a string of the process.
 */
#include "platform/input/text_entry.h"

#include <SDL.h>

#include "platform/base/math/mathf.h"
#include "platform/base/single.h"
#include "platform/input/input_state.h"

namespace engine {
namespace {

const void* currentEditor = nullptr;
std::string ownClipboard;
const ClassState kTextEntryState(currentEditor, ownClipboard);

bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void TextEntry::Begin(const void* editor) {
    currentEditor = editor;
    if (HasDisplay()) SDL_StartTextInput();
}

void TextEntry::End(const void* editor) {
    // When A begins, B begins and A then ends, B's input stays on.
    if (currentEditor != editor) return;
    currentEditor = nullptr;
    Single<InputState>().composition.clear();
    if (HasDisplay()) SDL_StopTextInput();
}

bool TextEntry::IsActive() {
    return currentEditor != nullptr;
}

void TextEntry::SetCaretArea(Rect area) {
    SDL_Window* window = HasDisplay() ? SDL_GetKeyboardFocus() : nullptr;
    if (!window) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL measures from the top: at a window height of 600, a YMax of 0.15 puts the upper edge at
    // 510.
    const SDL_Rect pixels{Mathf::RoundToInt(area.x * width), Mathf::RoundToInt((1 - area.YMax()) * height),
                          Mathf::RoundToInt(area.width * width), Mathf::RoundToInt(area.height * height)};
    SDL_SetTextInputRect(&pixels);
}

std::string Clipboard::GetText() {
    if (!HasDisplay()) return ownClipboard;
    // SDL hands over the string, which must be freed with SDL_free; the return copies it first.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    ownClipboard = text;
    if (HasDisplay()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
