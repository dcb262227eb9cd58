/*
 * Checks that bitmaps survive PNG encoding and decoding, that deep channels are narrowed correctly
 * and that a broken file is reported by name. The pictures are made in memory or held as bytes
 * here, so no file is read.
 */
#include "platform/render/textures/bitmap.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Two pixels of sixteen bits a channel, without a gamma of their own: grey 0x8080, and (0xFFFF, 0, 0x4040).
constexpr std::string_view kSixteenBitPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x10\x02\x00\x00"
    "\x00\x2b\xd0\x34\x9e\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x68\x00\x83\xff\xff\x19\x18\x1c\x1c\x00\x28\x42"
    "\x05\x7f\x3e\x08\xb4\xce\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

TEST(Bitmap, APngComesBackUprightInItsColours) {
    Bitmap picture(3, 2);
    picture.At(0, 0) = {255, 0, 0};       // bottom left
    picture.At(2, 1) = {0, 0, 255, 128};  // top right, half seen through
    // The colour under zero alpha has to survive too; multiplying by alpha on the way would turn
    // it into black.
    picture.At(1, 1) = {10, 200, 30, 0};  // not seen at all
    const Bitmap decoded = Bitmap::Decode(picture.EncodePng(), "round.png");
    ASSERT_EQ(decoded.GetWidth(), 3);
    ASSERT_EQ(decoded.GetHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Color32 want = picture.At(x, y);
            const Color32 got = decoded.At(x, y);
            EXPECT_TRUE(got == want) << x << ", " << y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                                     << " " << int(got.a);
        }
    }
}

TEST(Bitmap, SixteenBitsAChannelKeepTheirColour) {
    const Bitmap decoded = Bitmap::Decode(AsBytes(kSixteenBitPng), "deep.png");
    // Narrowing 0x8080 to eight bits gives 0x80 = 128, and 0x4040 gives 64. A gamma correction
    // applied on the way would shift these middle values, while 0 and 255 would hide it.
    EXPECT_TRUE(decoded.At(0, 0) == Color32(128, 128, 128)) << int(decoded.At(0, 0).r);
    EXPECT_TRUE(decoded.At(1, 0) == Color32(255, 0, 64)) << int(decoded.At(1, 0).b);
}

TEST(Bitmap, ADamagedPngIsNamed) {
    // Keeps 50 of the 74 bytes, so the file starts properly and then breaks off.
    const std::string cut(kSixteenBitPng.substr(0, 50));
    try {
        Bitmap::Decode(AsBytes(cut), "bundles/art/cut.png");
        FAIL() << "a cut picture decoded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("bundles/art/cut.png: the picture is damaged"));
    }
}

}  // namespace
}  // namespace engine
