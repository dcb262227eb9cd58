/*
 * Signs bytes together with the names of the place they are published at, and checks that the
 * signature, once read back from its text, stops verifying when those names change. A fresh key
 * serves the round trip, while a fixed key and fixed texts pin the format itself. Text that is not
 * a full signature file is refused while it is parsed, before there is anything to verify.
 */
#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "support/engine/published_signature.h"

using namespace engine;

namespace {

// Generates the key at the first call and hands out the same one from then on, so that what is
// signed here also verifies here.
const SigningKey& Team() {
    static const SigningKey key = SigningKey::Generate();
    return key;
}

TEST(FileSignature, NamesNoOtherPlaceThanItsOwn) {
    const Bytes bytes = ToBytes("[]");
    const FileSignature signature = FileSignature::Sign(bytes, FileNames::OfPath("main/notice.json"), Team());
    const FileSignature read = FileSignature::Parse(signature.ToText());
    EXPECT_EQ(read.names, (FileNames{"main", "notice.json", ""}));
    EXPECT_TRUE(read.Verifies(bytes, Team().PublicKey()));

    // Names that run into one another would give the same message if their lengths were not in it.
    for (const FileNames& moved : {FileNames{"mai", "n/notice.json", ""}, FileNames{"main", "notice.json", "1"},
                                   FileNames{"", "main/notice.json", ""}}) {
        // Starts from the signature that has just verified, so the names are the sole reason for
        // it to fail.
        FileSignature renamed = read;
        renamed.names = moved;
        EXPECT_FALSE(renamed.Verifies(bytes, Team().PublicKey())) << moved.group << "/" << moved.file;
    }
}

TEST(FileSignature, SignsInTheFormatThatMirrorsArePublishedIn) {
    namespace Published = PublishedSignature;
    const SigningKey key = SigningKey::FromPem(Published::kKeyPem);
    // Stops the test at once, since with a mismatched pair the comparisons below would fail for
    // this one reason.
    ASSERT_EQ(ToBase64(key.PublicKey()), Published::kPublicKey);
    const struct {
        std::string_view bytes;
        FileNames names;
        std::string_view text;
    } files[] = {
        {Published::kFileList, FileNames::OfPath(Published::kFileListPath, Published::kRelease),
         Published::kFileListSignature},
        {Published::kNotice, FileNames::OfPath(Published::kNoticePath), Published::kNoticeSignature},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.names.file);
        // An exact comparison works because signing is deterministic: the same key, bytes and
        // names give the same text.
        EXPECT_EQ(FileSignature::Sign(AsBytes(file.bytes), file.names, key).ToText(), file.text);
        const FileSignature read = FileSignature::Parse(file.text);
        EXPECT_EQ(read.names, file.names);
        EXPECT_TRUE(read.Verifies(AsBytes(file.bytes), FromBase64(Published::kPublicKey)));
    }
}

TEST(FileSignature, ReadsOnlyASignatureFileThatNamesItsPlace) {
    // In turn: no text, JSON of the wrong shape, an object that lacks fields, a number where a
    // string belongs, and no JSON at all.
    const std::string texts[] = {"", "[]", R"({"group": "", "file": "a"})",
                                 R"({"group": 1, "file": "a", "release": "", "signature": ""})", "not a signature"};
    for (const std::string& text : texts) {
        EXPECT_THROW(FileSignature::Parse(text), FormatError) << text;
    }
    // 64 bytes in base64 take 86 characters and two padding signs, so this has the shape of a
    // signature without the JSON around it, which gets a message of its own.
    EXPECT_THAT([] { FileSignature::Parse(std::string(86, 'A') + "=="); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("bare signature")));
}

}  // namespace
