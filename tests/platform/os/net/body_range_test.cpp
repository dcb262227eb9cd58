/*
 * Works out which bytes of a file a reply holds, from its status, its Content-Range text, the byte
 * asked for and the size known beforehand. Misfit is empty where the part can be used and
 * otherwise says why it cannot. The range itself runs from Start up to, but not including, End.
 */
#include "platform/os/net/body_range.h"

#include <gmock/gmock.h>

using engine::BodyRange;
using testing::HasSubstr;

namespace {

TEST(BodyRange, APartFitsWhereItGoesOnFromTheByteAskedForInAFileOfTheKnownSize) {
    struct Case {
        const char* name;
        int status;
        const char* contentRange;
        // Zero means that the size is not known, and the one that the reply names is then taken.
        std::int64_t fileSize;  // as the caller knows it
        std::int64_t start;
        // One past the last byte, whereas the header names the last byte itself: "2000-3999" ends
        // at 4000.
        std::int64_t end;
    };
    // Asked from byte 2000 on.
    const Case fits[] = {
        {"the rest", 206, "bytes 2000-3999/4000", 4000, 2000, 4000},
        {"the whole file", 206, "bytes 0-3999/4000", 4000, 0, 4000},
        {"from before the byte asked for", 206, "bytes 1000-3999/4000", 4000, 1000, 4000},
        {"a short part", 206, "bytes 2000-2999/4000", 4000, 2000, 3000},
        {"a size that it does not say", 206, "bytes 2000-3999/*", 4000, 2000, 4000},
        {"a size that only it says", 206, "bytes 2000-3999/4000", 0, 2000, 4000},
    };
    for (const Case& part : fits) {
        SCOPED_TRACE(part.name);
        const BodyRange range = BodyRange::Of(part.status, part.contentRange, 2000, part.fileSize);
        EXPECT_EQ(range.Misfit(), "");
        EXPECT_EQ(range.Start(), part.start);
        EXPECT_EQ(range.End(), part.end);
        EXPECT_EQ(range.FileSize(), 4000);
    }

    const BodyRange whole = BodyRange::Of(200, "bytes 2000-3999/4000", 2000, 4000);
    EXPECT_EQ(whole.Misfit(), "");
    EXPECT_EQ(whole.Start(), 0) << "a 200 holds the file from its first byte, whatever it says";
    // The end stays open, as the header that could tell it is not heeded for a 200.
    EXPECT_EQ(whole.End(), std::nullopt);
}

TEST(BodyRange, APartThatDoesNotFitSaysWhy) {
    struct Case {
        const char* contentRange;
        const char* why;
    };
    // A part may begin early but has to reach the byte asked for: "0-999" stops short of 2000, and
    // "3000-3999" leaves a gap of 1000 bytes. The last byte of 4000 is number 3999, so "2000-4000"
    // goes one too far. Reversed, incomplete or foreign ranges are turned down before their
    // numbers are compared.
    const Case misfits[] = {
        {"bytes 3000-3999/4000", "do not go on from byte 2000"},
        {"bytes 0-999/4000", "do not go on from byte 2000"},
        {"bytes 2000-3999/5000", "names a file of 5000 bytes, not the 4000 that are listed"},
        {"bytes 2000-4000/4000", "reach past the file's 4000 bytes"},
        {"bytes 3999-2000/4000", "names no part of a file"},
        {"", "names no part of a file"},
        {"items 2000-3999/4000", "names no part of a file"},
        {"bytes 2000-/4000", "names no part of a file"},
        {"bytes -2000-3999/4000", "names no part of a file"},
    };
    for (const Case& part : misfits) {
        SCOPED_TRACE(part.contentRange);
        EXPECT_THAT(BodyRange::Of(206, part.contentRange, 2000, 4000).Misfit(), HasSubstr(part.why));
    }
}

}  // namespace
