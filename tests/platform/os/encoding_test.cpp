/*
 * Checks digests, DES, base64 and zip archives against fixed values and by round trips, and that
 * damaged or malformed input throws.
 */
#include <gmock/gmock.h>

#include "platform/base/single.h"
#include "platform/os/crypto.h"
#include "platform/os/zip_archive.h"

using namespace engine;

namespace {

TEST(Crypto, Md5MatchesTheKnownDigests) {
    EXPECT_EQ(Md5Text({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Text(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Crypto, TheKeySizePicksTheDesCipher) {
    const ByteView iv = AsBytes("initvect");
    // Keys of 8, 16 and 24 bytes pick three ciphers, so the same text gives three results. Its 12
    // bytes are padded to 16.
    const std::pair<const char*, const char*> cases[] = {
        {"firstkey", "33uW+5R/Ipak0D1fVyVEcA=="},
        {"firstkeyotherkey", "LUXW+IHSrxWlN/UDqr33ag=="},
        {"firstkeyotherkeythirdkey", "HV7RSzGGECampqYtF9kSHQ=="},
    };
    for (const auto& [key, cipher] : cases) {
        EXPECT_EQ(ToBase64(DesEncrypt(AsBytes("Hello, world"), AsBytes(key), iv)), cipher);
        EXPECT_EQ(ToText(DesDecrypt(FromBase64(cipher), AsBytes(key), iv)), "Hello, world");
        EXPECT_THROW(DesDecrypt(FromBase64(cipher), AsBytes("wrongkey"), iv), CryptoError);
    }
    EXPECT_THROW(DesEncrypt({}, AsBytes("short"), iv), CryptoError);
}

TEST(Crypto, Base64TakesSpareBitsButNoBadCharacters) {
    // Two bytes need 16 of the 18 bits in three digits. "YWI=" is the usual spelling of "ab"; the
    // J differs in the two spare bits alone, which are dropped, as is the line end.
    EXPECT_EQ(ToText(FromBase64("YWJ=\r\n")), "ab");
    EXPECT_EQ(FromBase64(""), Bytes());
    for (const char* text : {"YWJ", "YW*=", "Y===", "YW=j", "===="})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Zip, ReadsBackWhatWasWrittenAndNoticesDamage) {
    const Bytes large(3'000'000, 7);
    const ZipReader reader(WriteZip({{"empty", {}}, {"目录/large", large}}));
    EXPECT_EQ(reader.EntryName(1), "目录/large");
    EXPECT_EQ(reader.Read("目录/large"), large);
    EXPECT_EQ(reader.Read("empty"), Bytes());
    EXPECT_EQ(ZipReader(WriteZip({})).EntryCount(), 0U);

    // Level 0 stores the bytes uncompressed, so the payload can be found in the archive and
    // altered there.
    Bytes stored = WriteZip({{"a", ToBytes("payload")}}, 0);
    stored[AsText(stored).find("payload")] ^= 1;
    EXPECT_THROW(ZipReader(stored).Read("a"), ZipError);
    EXPECT_THROW(ZipReader(ToBytes("not an archive")), ZipError);
}

TEST(Zip, RefusesAnArchiveWithAnEntryThatInflatesPastTheBound) {
    const Bytes bomb = WriteZip({{"small", Bytes(10, ' ')}, {"spaces", Bytes(3'000'000, ' ')}}, 9);
    ASSERT_LT(bomb.size(), 10'000U);
    ZipReader::SetLargestEntry(3'000'000);
    EXPECT_EQ(ZipReader(bomb).Read("spaces").size(), 3'000'000U);

    // One byte below the entry's size, and the constructor itself refuses, before any read. The
    // limit is shared by all readers, so it must be reset or it would reach into later tests.
    ZipReader::SetLargestEntry(2'999'999);
    EXPECT_THAT([&] { ZipReader{bomb}; },
                testing::ThrowsMessage<ZipError>("spaces inflates to 3000000 bytes, more than the 2999999 that an "
                                                 "entry may"));
    ResetRunState();
    EXPECT_EQ(ZipReader::LargestEntry(), ZipReader::kDefaultLargestEntry);
}

}  // namespace
