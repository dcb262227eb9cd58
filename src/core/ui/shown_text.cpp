/*
 * Cuts an overlong text between UTF-8 characters, so the result can be a few bytes under the limit
 * but never ends in half a character.
 */
#include "core/ui/shown_text.h"

#include "platform/base/log.h"
#include "platform/base/utf16.h"

std::string ShownText(std::string_view text, std::string_view where) {
    const std::string_view shown = engine::Utf8Prefix(text, kLongestShownText);
    if (shown.size() < text.size()) {
        engine::Log::Warning("{0}: a text of {1} bytes is cut to the {2} that a screen shows", where, text.size(),
                             shown.size());
    }
    return std::string(shown);
}
