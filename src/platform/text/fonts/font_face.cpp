/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading one block of font bytes.
 * A face made from a path stays closed until a call needs it, when Open builds the handles; a face
 * made from bytes has them from its constructor. Shape reuses one buffer and one shaper, and the
 * glyph ids it returns are those that Draw takes. If the file could not be opened, the queries
 * answer false, and shaping and drawing give empty results.
 */
#include "platform/text/fonts/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/math/mathf.h"
#include "platform/text/fonts/glyph_drawing.h"

namespace engine {
namespace {

// The release function is part of the type, so the pointer stores no deleter.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Shaping runs at this many steps to a pixel, the unit in which BoldGrowth counts too.
constexpr int kSubpixels = 64;
constexpr hb_feature_t kNoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

std::uint32_t NextFaceId() {
    static std::uint32_t lastId = 0;
    return ++lastId;
}

// Rounds to whole pixels: a position of 100 is 1.56 pixels and becomes 2.
int ToPixels(hb_position_t position) {
    return Mathf::RoundToInt(static_cast<float>(position) / kSubpixels);
}

// HarfBuzz gets the whole text and a window into it, so letters at the edges of a run can join
// with their neighbours outside it, and clusters count from the start of the text, not of the run.
void FillBuffer(hb_buffer_t* buffer, std::u16string_view text, int start, int count) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), static_cast<int>(text.size()),
                        start, count);
    // Must come before the guess, which fills in just the properties that are still unset, here
    // script and language.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
}

}  // namespace

/// Both libraries read the same bytes.
struct FontFace::Handles {
    // The blob is taken over before anything can throw, so a failure further down still releases
    // it.
    Handles(const std::string& name, hb_blob_t* bytes) : blob(bytes), buffer(hb_buffer_create()) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) throw Error("FreeType cannot start");
        library.reset(newLibrary);

        unsigned size = 0;
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(bytes, &size));
        // Index 0 picks the first face of a collection, and the shaper below must use the same
        // index for glyph ids to agree.
        if (FT_New_Memory_Face(newLibrary, data, size, 0, &outlines) != 0) {
            throw ContentError("the font {0} cannot be read", name);
        }
        // The font keeps its own reference to the face, so this one may end with the constructor.
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes, 0));
        shaper.reset(hb_font_create(face.get()));
    }

    // Members are destroyed in reverse order, so the bytes go last, after the library and the
    // shaper that read them without a copy.
    Owned<hb_blob_t, hb_blob_destroy> blob;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  // belongs to the library
};

FontFace::FontFace(std::filesystem::path file) : m_Id(NextFaceId()), m_UnopenedFile(std::move(file)) {}

FontFace::FontFace(const std::string& name, std::string_view bytes) : m_Id(NextFaceId()) {
    // The bytes are duplicated because the caller's view need not outlive this call.
    hb_blob_t* copy = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    m_Handles = std::make_unique<Handles>(name, copy);
}

FontFace::~FontFace() = default;

bool FontFace::Open() {
    if (!m_UnopenedFile.empty()) {
        // The path is emptied before the attempt, so a file that fails is not tried again and
        // m_Handles stays null.
        const std::string file = std::exchange(m_UnopenedFile, {}).string();
        RunGuarded("fonts",
                   [&] { m_Handles = std::make_unique<Handles>(file, hb_blob_create_from_file(file.c_str())); });
    }
    return m_Handles != nullptr;
}

bool FontFace::HasGlyph(char32_t character) {
    hb_codepoint_t glyph = 0;
    return Open() && hb_font_get_nominal_glyph(m_Handles->shaper.get(), character, &glyph);
}

bool FontFace::IsColored() {
    // A scalable face does not count even if it has colours, because Draw then takes its outlines.
    return Open() && !FT_IS_SCALABLE(m_Handles->outlines) && FT_HAS_COLOR(m_Handles->outlines);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u16string_view text, int start, int count, const GlyphStyle& style) {
    if (!Open()) return {};
    hb_buffer_t* buffer = m_Handles->buffer.get();
    hb_font_t* shaper = m_Handles->shaper.get();
    FillBuffer(buffer, text, start, count);
    // The shaper serves all sizes of the face, so the scale is set anew for each run.
    hb_font_set_scale(shaper, style.pixelSize * kSubpixels, style.pixelSize * kSubpixels);
    hb_shape(shaper, buffer, kNoLigatures, std::size(kNoLigatures));

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const int boldGrowth = style.isBold ? BoldGrowth(style.pixelSize) : 0;
    std::vector<ShapedGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        const hb_glyph_position_t& position = positions[i];
        // A glyph without advance is taken for a mark on the letter before it. Bold text has moved
        // the pen further by boldGrowth, so the mark goes back by as much to stay over its letter,
        // and its own advance stays 0. At 20 pixels the growth is 60: a letter's advance of 640
        // becomes 700, which rounds to 11 pixels instead of 10.
        const bool isMark = position.x_advance == 0;
        const int offsetX = isMark ? position.x_offset - boldGrowth : position.x_offset;
        glyphs[i].placed = {infos[i].codepoint, ToPixels(offsetX), ToPixels(position.y_offset)};
        glyphs[i].advance = isMark ? 0 : ToPixels(position.x_advance + boldGrowth);
        glyphs[i].cluster = static_cast<int>(infos[i].cluster);
    }
    return glyphs;
}

GlyphImage FontFace::Draw(std::uint32_t glyph, const GlyphStyle& style) {
    if (!Open()) return {};
    return IsColored() ? DrawPictureGlyph(m_Handles->outlines, glyph, style.pixelSize)
                       : DrawOutlineGlyph(m_Handles->outlines, glyph, style);
}

}  // namespace engine
