/*
 * Builds the table that pairs key codes with their names. Runs of consecutive codes are named from
 * one string of words, so each string must list its keys in the order of the enum.
 */
#include "platform/input/keys.h"

namespace engine {
namespace {

/// Names the keys from `first` on, one for each word.
void NameInOrder(EnumNames& names, KeyCode first, std::string_view words) {
    for (int code = static_cast<int>(first); !words.empty(); ++code) {
        const std::string_view word = words.substr(0, words.find(' '));
        names.emplace_back(word, code);
        // The last word has no space after it, so the min keeps the cut within what is left: for a
        // final "F12", 3 and not 4.
        words.remove_prefix(std::min(word.size() + 1, words.size()));
    }
}

}  // namespace

EnumNames NamesOf(KeyCode) {
    using enum KeyCode;
    EnumNames names = {{"None", None},     {"Backspace", Backspace}, {"Tab", Tab},      {"Return", Return},
                       {"Escape", Escape}, {"Space", Space},         {"Delete", Delete}};
    NameInOrder(names, Alpha0, "Alpha0 Alpha1 Alpha2 Alpha3 Alpha4 Alpha5 Alpha6 Alpha7 Alpha8 Alpha9");
    NameInOrder(names, A, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
    NameInOrder(names, KeypadEnter, "KeypadEnter UpArrow DownArrow LeftArrow RightArrow Home End PageUp PageDown");
    NameInOrder(names, LeftShift, "LeftShift RightShift LeftControl RightControl LeftAlt RightAlt");
    NameInOrder(names, F1, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12");
    return names;
}

}  // namespace engine
