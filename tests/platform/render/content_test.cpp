/*
 * Checks the way of content from source files to pixels. TestContent writes files, packs them into
 * bundles and opens those, and the tests then load assets and compare single pixels of a captured
 * frame. Further tests build textures and shaders directly and cover quality settings, fonts,
 * broken input and shaders that fail to compile. Quality settings are shared by the whole process,
 * so the tests that change them put them back through a local Restore object.
 */
#include <stb_image_write.h>

#include "platform/assets/builtin_files.h"
#include "platform/os/files.h"
#include "platform/render/quality_settings.h"
#include "platform/render/textures/sprite.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/instantiate.h"
#include "platform/text/font.h"
#include "platform/text/fonts/font_face.h"
#include "platform/text/fonts/font_stack.h"
#include "support/content/test_content.h"
#include "support/render/render_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Swaps red and green and takes blue from the second element of a global array, so a wrong
// channel, a lost default or a shifted array shows in the colour. No material here sets _Gain;
// without its default of 1, red and green would be black.
constexpr std::string_view kSwapShader = R"(#pragma name Test/Swap
#pragma default _Gain 1
uniform sampler2D _MainTex;
uniform float _Gain;
uniform float _Blue[2];
VARYING vec2 v_UV;
#ifdef VERTEX
void main() { gl_Position = ClipPosition(); v_UV = a_UV0; }
#else
void main() { o_Color = vec4(texture(_MainTex, v_UV).gr * _Gain, _Blue[1], 1.0); }
#endif
)";

/// Red below, green above.
Bytes FlagPng() {
    Bitmap flag(2, 2, {255, 0, 0});
    flag.At(0, 1) = flag.At(1, 1) = {0, 255, 0};
    return flag.EncodePng();
}

/// A photo of 16 x 16 pixels, green above and red below.
Bytes TwoColourJpeg() {
    // The two halves meet at row 8, a border of JPEG's 8 x 8 blocks, so no block has to hold both
    // colours.
    constexpr int kSize = 16;
    constexpr int kQuality = 95;
    // The JPEG writer takes the top row first, unlike Bitmap, so the green first half ends up
    // above.
    std::vector<Color32> topDown(kSize * kSize, Color32(255, 0, 0));
    std::fill_n(topDown.begin(), topDown.size() / 2, Color32(0, 255, 0));
    Bytes file;
    // The writer hands over its output in several pieces, so each call has to append rather than
    // replace.
    const auto append = [](void* bytes, void* data, int size) {
        std::copy_n(static_cast<const std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(bytes)));
    };
    EXPECT_TRUE(stbi_write_jpg_to_func(append, &file, kSize, kSize, 4, topDown.data(), kQuality));
    return file;
}

using RenderContent = RenderTest;

TEST_F(RenderContent, ImagesMaterialsAndShadersArriveThroughBundles) {
    TestContent content;
    content.Write("bundles/shader/Swap.glsl", kSwapShader)
        .Write("bundles/art/flag.png", FlagPng())
        .Write("bundles/art/flag.png.json", R"({"filterMode": "Point", "sprites": [
            {"name": "top", "rect": [0, 1, 2, 1], "border": [1, 0, 0, 0]}]})")
        .Write("bundles/art/Flag.material.json", R"({"shader": "Swap", "textures": {"_MainTex": "flag"}})")
        .Write("bundles/art/Banner.template.json", R"({"position": [50, 50, 0], "scale": [100, 100, 1],
            "components": [{"type": "MeshRenderer", "primitive": "Quad", "materials": ["Flag"]}]})")
        .Pack();
    EXPECT_EQ(Window::ContextId(), 0) << "packing needs no graphics device";

    const auto art = content.Open("art");
    // The sprite is the upper row, (0, 0.5) to (1, 1) in texture coordinates. Its left border of
    // one pixel out of two moves the inner part's start to 0.5 and halves its width.
    EXPECT_EQ(art->LoadAsset<Sprite>("top")->GetInnerUV(), Rect(0.5F, 0.5F, 0.5F, 0.5F));
    Instantiate(*art->LoadAsset<GameObject>("Banner"));
    EXPECT_EQ(Shader::Find("Test/Swap"), art->LoadAsset<Material>("Flag")->GetShader());
    Shader::Globals().SetFloatArray("_Blue", {0, 1, 0});
    AddPixelCamera();
    const Bitmap frame = Capture();
    // The flag's lower half is red (1, 0), swapped to (0, 1), and with blue 1 that is cyan. The
    // green upper half becomes magenta in the same way.
    EXPECT_THAT(frame.At(50, 25), IsColor(Color::Cyan()));
    EXPECT_THAT(frame.At(50, 75), IsColor(Color::Magenta()));
}

TEST_F(RenderContent, AJpegPhotoArrivesUprightInItsColours) {
    TestContent content;
    content.Write("bundles/art/photo.jpg", TwoColourJpeg()).Pack();
    const Ref<Texture2D> photo = content.Open("art")->LoadAsset<Texture2D>("photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetWidth(), 16);
    EXPECT_EQ(photo->GetHeight(), 16);
    // Row 2 is near the bottom, as rows count upwards. The tolerance of 12 allows for lossy
    // compression.
    EXPECT_THAT(Color32(photo->GetPixel(8, 2)), IsColor(Color::Red(), 12));
    EXPECT_THAT(Color32(photo->GetPixel(8, 13)), IsColor(Color::Green(), 12));
}

TEST_F(RenderContent, TheTextureLimitDrawsMipmappedTexturesFromASmallerLevelOnly) {
    // The destructor also runs when the test ends early, so later tests find the limit at 0 again.
    struct Restore {
        ~Restore() { Single<QualitySettings>().textureLimit = 0; }
    } restore;
    AddPixelCamera();
    const auto addChecker = [](Rect area, bool hasMipmaps) {
        const Ref<Texture2D> checker = Texture2D::Create(2, 2);
        checker->SetPixel(0, 0, Color::Red());
        checker->SetPixel(1, 1, Color::Red());
        checker->SetPixel(1, 0, Color::Blue());
        checker->SetPixel(0, 1, Color::Blue());
        checker->filterMode = FilterMode::Point;
        checker->SetMipmaps(hasMipmaps);
        AddQuad(area, Color::White(), 0, ShaderNames::kUi)->GetSharedMaterial()->SetMainTexture(checker);
    };
    addChecker({0, 0, 100, 50}, true);
    addChecker({0, 50, 100, 50}, false);
    // The checker's second level is a single pixel, the mean of two red and two blue ones.
    const Color purple(0.5F, 0, 0.5F);

    // A limit of 9 asks for far more levels than the two there are and must stop at the smallest.
    for (const int limit : {0, 1, 9}) {
        SCOPED_TRACE(limit);
        Single<QualitySettings>().textureLimit = limit;
        const Bitmap frame = Capture();
        EXPECT_THAT(frame.At(25, 10), IsColor(limit == 0 ? Color::Red() : purple, 6));
        EXPECT_THAT(frame.At(75, 10), IsColor(limit == 0 ? Color::Blue() : purple, 6));
        EXPECT_THAT(frame.At(25, 60), IsColor(Color::Red()));
        EXPECT_THAT(frame.At(75, 60), IsColor(Color::Blue()));
    }
}

TEST_F(RenderContent, AFontFromContentShapesItsOwnGlyphsAndLeavesTheRestToTheSystem) {
    // A serif face with Latin and no Thai, which the system's fonts lack; it comes with them from fonts-noto-core.
    TestContent content;
    content.Write("bundles/ui/Serif.ttf", Files::Read("/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf")).Pack();
    std::shared_ptr<AssetBundle> bundle = content.Open("ui");
    const Ref<Font> serif = bundle->LoadAsset<Font>("Serif");
    ASSERT_TRUE(serif);
    // The font must go on working without its bundle, so everything below runs after the bundle
    // has been unloaded and released.
    bundle->Unload(false);
    bundle.reset();

    const FontStack& stack = *serif->GetStack();
    FontFace* const own = stack.FindFace(U'W');
    ASSERT_EQ(own, &stack.GetFirstFace());
    // Adds up the advances of the shaped glyphs. The large size keeps the difference between two
    // faces from getting lost in whole pixels.
    const auto widthOf = [](FontFace& face, std::u16string_view text) {
        int width = 0;
        const GlyphStyle large = {.face = &face, .pixelSize = 100};
        for (const ShapedGlyph& glyph : face.Shape(text, 0, static_cast<int>(text.size()), large)) {
            width += glyph.advance;
        }
        return width;
    };
    // Shaped by the serif face itself, the word is not as wide as the system's sans serif makes it.
    FontFace& systemLatin = *FontStack::System()->FindFace(U'W');
    EXPECT_NE(widthOf(*own, u"Waterfall"), widthOf(systemLatin, u"Waterfall"));
    const GlyphStyle style = {.face = own, .pixelSize = 20};
    // Draw takes the glyph id found by shaping, not the character, and the id is only meaningful
    // in the face that shaped it.
    EXPECT_GT(own->Draw(own->Shape(u"W", 0, 1, style).at(0).placed.id, style).width, 0);

    FontFace* const thai = stack.FindFace(U'ก');
    ASSERT_TRUE(thai);
    EXPECT_NE(thai, own);
    EXPECT_TRUE(serif->HasCharacter(U'ก'));
}

TEST_F(RenderContent, ALowerLodBiasBlursLitTexturesOnly) {
    struct Restore {
        ~Restore() { Single<QualitySettings>().lodBias = 1; }
    } restore;
    AddPixelCamera();
    constexpr int kSize = 32;  // drawn one texel to a pixel
    const auto addChecker = [](Rect area, std::string_view shader) {
        const Ref<Texture2D> checker = Texture2D::Create(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Color::Blue() : Color::Red());
        }
        checker->filterMode = FilterMode::Point;
        checker->SetMipmaps(true);
        AddQuad(area, Color::White(), 0, shader)->GetSharedMaterial()->SetMainTexture(checker);
    };
    addChecker({0, 0, kSize, kSize}, ShaderNames::kLit);
    addChecker({50, 0, kSize, kSize}, ShaderNames::kUnlit);

    for (const float bias : {1.0F, 0.25F, 0.0F}) {  // 0 is taken as the least bias, not as infinite blur
        SCOPED_TRACE(bias);
        Single<QualitySettings>().lodBias = bias;
        const Bitmap frame = Capture();
        // Neighbouring texels differ in colour, so equal red in two adjacent pixels means that a
        // smaller, averaged level was drawn. A bias of 0.25 moves two levels down, log2(1 / 0.25)
        // = 2.
        const bool isLitSharp = frame.At(10, 10).r != frame.At(11, 10).r;
        EXPECT_EQ(isLitSharp, bias == 1);
        // An all black quad would have equal neighbours as well and pass for blurred.
        EXPECT_GT(frame.At(10, 10).r + frame.At(10, 10).b, 40) << "lit at all";
        EXPECT_NE(frame.At(60, 10).r, frame.At(61, 10).r);
    }
}

TEST_F(RenderContent, ThePackerNamesBrokenFiles) {
    const std::string png = ToText(FlagPng());
    // In the sidecar case the sprite starts at 1 and is 2 wide, so it ends at 3 in a picture of 2
    // pixels. That case needs the intact good.png, which is written every time.
    const struct {
        std::string path, text, complaint;
    } kCases[] = {
        {"cut.png", png.substr(0, png.size() / 2), "damaged"},
        {"text.jpg", "hello", "not a PNG or JPEG"},
        {"good.png.json", R"({"sprites": [{"name": "out", "rect": [1, 1, 2, 2]}]})", "does not lie on"},
        {"Odd.glsl", "#pragma name Odd\n#pragma blend Sideways", "line 2: unknown value Sideways"},
        {"Lost.material.json", R"({"shader": "Orvo/None"})", "Orvo/None"},
    };
    for (const auto& [path, text, complaint] : kCases) {
        TestContent content;
        const std::string errors =
            content.Write("bundles/art/good.png", png).Write("bundles/art/" + path, text).PackErrors();
        // Cuts at the first dot, since a message may name the asset without its extensions.
        EXPECT_THAT(errors, HasSubstr(path.substr(0, path.find('.'))));
        EXPECT_THAT(errors, HasSubstr(complaint));
    }
}

TEST_F(RenderContent, AShaderThatDoesNotCompileIsNamedOnceAndDrawsMagenta) {
    AddPixelCamera();
    AddQuad({0, 0, 50, 100}, Color::Red())
        ->GetSharedMaterial()
        ->SetShader(Shader::Create("#pragma name Bad\n\n?", "x"));
    AddQuad({50, 0, 50, 100}, Color::Green());
    // Two frames are drawn so that the count below shows that the error is reported once and not
    // for each frame.
    Capture();
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(25, 50), IsColor(Color::Magenta()));
    EXPECT_THAT(frame.At(75, 50), IsColor(Color::Green()));
    // The stray character stands on the third line of the source, and the message must give that
    // number whatever the engine puts in front of the text.
    EXPECT_EQ(log.TakeErrors("shader Bad, pass 0, vertex stage: 0:3("), 1);
}

TEST_F(RenderContent, EveryBuiltInShaderCompiles) {
    for (const std::string& path : BuiltinFiles::List("shaders/")) {
        if (!path.ends_with(".glsl")) continue;
        const Ref<Shader> shader = Shader::Create(*BuiltinFiles::Find(path), path);
        for (int pass = 0; pass < shader->GetPassCount(); ++pass) {
            // Asks for the variant with skinning and cutoff both on, so that the code for these
            // options is compiled too.
            EXPECT_TRUE(shader->GetProgram({.pass = pass, .isSkinned = true, .hasCutoff = true})) << path;
        }
    }
}

TEST_F(RenderContent, AnAlphaTextureDrawsWhiteAndShowsLaterChanges) {
    AddPixelCamera();
    const Ref<Texture2D> glyphs = Texture2D::Create(3, 1, TextureFormat::Alpha8);
    glyphs->filterMode = FilterMode::Point;
    AddQuad({0, 0, 90, 90}, Color::Yellow(), 0, ShaderNames::kUi)->GetSharedMaterial()->SetMainTexture(glyphs);
    // A new texture has zero alpha, so the background shows through. This capture also makes sure
    // the texture has been used before it changes.
    EXPECT_THAT(Capture().At(45, 45), IsColor(Color::Black()));
    // The middle of three texels covers pixels 30 to 60 of the 90 wide quad, and so the one looked
    // at. It counts as white, which leaves the quad's own yellow.
    glyphs->SetRegion({1, 0, 1, 1}, Bytes{255});
    EXPECT_THAT(Capture().At(45, 45), IsColor(Color::Yellow()));

    // Column 3 is one past the last. Bad regions and sizes throw, whereas an unreadable picture
    // only returns false and leaves the texture at its old width.
    EXPECT_THROW(glyphs->SetRegion({3, 0, 1, 1}, Bytes{255}), Error);
    EXPECT_THROW(Texture2D::Create(0, 100000), Error);
    EXPECT_FALSE(glyphs->LoadImage(AsBytes("no picture")));
    EXPECT_EQ(glyphs->GetWidth(), 3);
}

}  // namespace
}  // namespace engine
