#pragma once

#include <string>
#include <unordered_map>

/// An emoji's square in the atlas, in texture coordinates.
struct EmojiInfo {
    float x = 0;  // the bottom left corner
    float y = 0;
    float size = 0;
    int len = 0;  // of its token in a text; 0 in the table
};

/// The emoji table, by token with its brackets.
class EmojiConfigUtils {
public:
    using Table = std::unordered_map<std::string, EmojiInfo>;

    /// Read on first use. A faulty row is logged and left out, and of a repeated key the first row holds.
    static const Table& EmojiIndex();

    EmojiConfigUtils();

private:
    Table emoji_index;
};
