#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/text/fonts/glyph.h"

namespace engine {

/// One font file: it shapes runs of text and draws single glyphs.
class FontFace {
public:
    /// The file is opened on first use. One that cannot be read is reported once, and has no glyphs.
    explicit FontFace(std::filesystem::path file);
    /// Throws `ContentError` when `bytes` are no font.
    FontFace(const std::string& name, std::string_view bytes);
    ~FontFace();

    /// Never the same for two faces of a process.
    std::uint32_t GetId() const { return m_Id; }
    bool HasGlyph(char32_t character);
    /// Whether its glyphs are pictures in their own colours.
    bool IsColored();

    /// Shapes `count` units from `start`, left to right and without optional ligatures.
    std::vector<ShapedGlyph> Shape(std::u16string_view text, int start, int count, const GlyphStyle& style);
    GlyphImage Draw(std::uint32_t glyph, const GlyphStyle& style);

private:
    struct Handles;

    bool Open();

    std::uint32_t m_Id;
    std::filesystem::path m_UnopenedFile;
    std::unique_ptr<Handles> m_Handles;
};

}  // namespace engine
