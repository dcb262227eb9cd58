#pragma once

#include <string>
#include <string_view>

/// The most bytes of a text from outside (a mirror's notice, a server's message) that a box or a label takes. A screen
/// at the smallest size that a box's text shrinks to holds fewer; a longer text would only cost its layout, which
/// grows with every character whether it is seen or not.
inline constexpr size_t kLongestShownText = 16 * 1024;

/// `text` whole, or cut at the last character boundary within `kLongestShownText`; a cut is logged, naming `where`.
std::string ShownText(std::string_view text, std::string_view where);
