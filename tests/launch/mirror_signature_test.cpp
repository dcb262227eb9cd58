/*
 * Signs small texts with keys generated for the run and checks which of them
 * MirrorSignature::Check trusts and what it logs on a refusal. The first two tests walk tables: a
 * row signs its bytes for some group, file and release, states what the caller expects, and gives
 * a fragment of the log line, or null where the file is to be trusted. The same pointer decides
 * both the expected result and the expected error. The last two tests leave the generated key
 * aside: one uses a stored key with stored signatures, the other passes no key.
 */
#include <gmock/gmock.h>

#include "launch/update/mirror_signature.h"
#include "platform/os/crypto.h"
#include "platform/os/file_signature.h"
#include "support/engine/log_capture.h"
#include "support/engine/published_signature.h"

using namespace engine;
using Expected = MirrorSignature::Expected;

namespace {

// The key is made on the first call and kept for the whole run, so signatures made in one test
// match the public key read in another. It is new in each run, so no expectation may contain a
// signature made with it.
const SigningKey& Team() {
    static const SigningKey key = SigningKey::Generate();
    return key;
}

// Gives the text form that a mirror would serve next to the file. The names are part of what is
// signed, so a row can have the right bytes and the right key and still be refused for its group,
// file or release.
std::string SignatureOf(std::string_view bytes, FileNames names, const SigningKey& key = Team()) {
    return FileSignature::Sign(AsBytes(bytes), std::move(names), key).ToText();
}

TEST(MirrorSignature, TrustsAFileOnlyUnderTheKeyAndTheNamesThatItWasSignedFor) {
    const std::string key = ToBase64(Team().PublicKey());
    const std::string servers = R"({"logins": ["login:1"]})";
    const std::string list = R"({"lua.orvo3d": {"name": "lua.orvo3d", "size": 5}})";
    const FileNames serverNames = FileNames::OfPath("main/server_list.json");
    const FileNames listNames = {"main", "assets/Android/FileList.json", "1.2.3"};
    const Expected serverList = Expected::ConfigurationFile("main/server_list.json");
    const Expected installed123 = Expected::FileList("main", "1.2.3");
    struct Case {
        const char* name;
        std::string bytes;
        std::string signature;
        Expected expected;
        const char* logLine;  // none: trusted
        // A row sets this only to replace the team's key. Null here means the team's key and not
        // the absence of one, which the last test covers.
        std::optional<std::string> key = std::nullopt;
    };
    // Rows up to the bare signature vary the bytes, the signature text and the key, and the later
    // ones vary the signed names. The first row adds a line ending to its signature and must still
    // pass, while a signature of nothing but blanks counts as missing.
    const Case cases[] = {
        {"a server list signed by the team", servers, SignatureOf(servers, serverNames) + "\r\n", serverList, nullptr},
        {"without a signature", servers, "", serverList, "main/server_list.json: signature missing"},
        {"with an empty line for one", servers, " \n", serverList, "signature missing"},
        {"signed with another key", servers, SignatureOf(servers, serverNames, SigningKey::Generate()), serverList,
         "signature does not verify"},
        {"signed before a change", servers + " ", SignatureOf(servers, serverNames), serverList,
         "signature does not verify"},
        {"with text for a signature", servers, "not a signature", serverList, "signature does not verify"},
        {"under a key that is no key", servers, SignatureOf(servers, serverNames), serverList, "does not verify",
         "c2hvcnQ="},
        {"with a bare signature of the bytes alone", list, ToBase64(Team().Sign(AsBytes(list))), installed123,
         "it is a bare signature, which names no group, file nor release"},
        {"a notice served as the server list", servers, SignatureOf(servers, FileNames::OfPath("main/notice.json")),
         serverList, R"(the signature is for the file "notice.json", not "server_list.json")"},
        {"another group's server list", servers, SignatureOf(servers, FileNames::OfPath("test/server_list.json")),
         serverList, R"(the signature is for group "test", not "main")"},
        {"another group's file list", list, SignatureOf(list, {"test", listNames.file, "1.2.3"}), installed123,
         R"(the signature is for group "test", not "main")"},
        {"a file list of the installed release", list, SignatureOf(list, listNames), installed123, nullptr},
        {"a file list of a later release", list, SignatureOf(list, {"main", listNames.file, "1.10.0"}), installed123,
         nullptr},
        {"a file list with a fourth part", list, SignatureOf(list, {"main", listNames.file, "1.2.3.1"}), installed123,
         nullptr},
        {"a file list of an older release", list, SignatureOf(list, {"main", listNames.file, "1.2.2"}), installed123,
         "the signature is for release 1.2.2, older than the installed 1.2.3"},
        {"a file list with three parts of a release with four", list, SignatureOf(list, listNames),
         Expected::FileList("main", "1.2.3.1"), "older than the installed 1.2.3.1"},
        {"a file list of no release", list, SignatureOf(list, {"main", listNames.file, ""}), installed123,
         "the signature names no release"},
        {"a stored file list, of any group and release", list, SignatureOf(list, {"test", listNames.file, "1.0.0"}),
         Expected::FileList(std::nullopt, std::nullopt), nullptr},
        {"a server list's signature for a file list", list, SignatureOf(list, serverNames), installed123,
         "the signature is for the file"},
    };
    // Each row gets its own LogCapture, so an error of one row cannot be counted in the next.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        const std::optional<std::string> packageKey = test.key ? test.key : key;
        // A null logLine turns into true, the trusted result. The path in the last argument stays
        // the same even for the rows with a file list, some of which are trusted: what the
        // signature must name comes from test.expected, and the path serves the log line.
        EXPECT_EQ(MirrorSignature::Check(AsBytes(test.bytes), AsBytes(test.signature), packageKey, test.expected,
                                         "main/server_list.json"),
                  !test.logLine);
        if (test.logLine) {
            // The text is only a fragment of the message, and exactly one error may contain it.
            // Errors taken here no longer count as unexpected below, so a refusal that logs a
            // second, different error fails the row.
            EXPECT_EQ(log.TakeErrors(test.logLine), 1);
        }
        EXPECT_THAT(log.UnexpectedErrors(), testing::IsEmpty());
    }
}

TEST(MirrorSignature, TakesTheReleasesOfSignedListsAsNumbersWithMissingPartsAsZero) {
    const std::string key = ToBase64(Team().PublicKey());
    const std::string list = R"({"lua.orvo3d": {"name": "lua.orvo3d", "size": 5}})";
    // The rows with 4294967295 and 4294967296 lie on both sides of the 32-bit limit, where a
    // narrower number would wrap to 0 and turn the order round. The part with twenty nines does
    // not fit 64 bits either, yet "2" must win by its first part.
    const struct {
        const char* release;  // that the list's signature names
        // Null means that there is no installed release to compare with. A malformed release in
        // the signature is refused even then, as the row with "1.2.x" and std::nullopt shows.
        std::optional<std::string> installed;
        const char* logLine;  // none: trusted
    } cases[] = {
        {"1.2", "1.2.0", nullptr},
        {"1.2.0", "1.2", nullptr},
        {"1.2.0.0", "1.2", nullptr},
        {"1.02", "1.2", nullptr},
        {"1.10", "1.9.9", nullptr},
        {"1.2.0.1", "1.2", nullptr},
        {"1.4294967296", "1.4294967295", nullptr},
        {"2", "1.99999999999999999999", nullptr},
        {"1.2", "1.2.1", "the signature is for release 1.2, older than the installed 1.2.1"},
        {"1.1.9", "1.2", "the signature is for release 1.1.9, older than the installed 1.2"},
        {"1.4294967295", "1.4294967296", "older than the installed 1.4294967296"},
        {"1.2.x", "1.2", R"(the signature names no release ("1.2.x"): a release is digits between dots)"},
        {"1.-2", "1.2", R"(the signature names no release ("1.-2"))"},
        {"1.2 ", "1.2", R"(the signature names no release ("1.2 "))"},
        {" 1.2", "1.2", R"(the signature names no release (" 1.2"))"},
        {"+1.2", "1.2", R"(the signature names no release ("+1.2"))"},
        {"1..2", "1.2", R"(the signature names no release ("1..2"))"},
        {"1.2.", "1.2", R"(the signature names no release ("1.2."))"},
        {"0x10", "1.2", R"(the signature names no release ("0x10"))"},
        {"1.2.x", std::nullopt, R"(the signature names no release ("1.2.x"))"},
        {"1.2", "1.2.x", R"(the installed version "1.2.x" is no release to compare the list's 1.2 with)"},
        {"1.2", "+1.2", R"(the installed version "+1.2" is no release)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{0} over {1}", test.release, test.installed.value_or("none")));
        LogCapture log;
        // Group and file are the expected ones in every row, so the release alone decides the
        // result.
        const std::string signature =
            SignatureOf(list, {"main", std::string(MirrorSignature::kFileListPath), test.release});
        EXPECT_EQ(
            MirrorSignature::Check(AsBytes(list), AsBytes(signature), key, Expected::FileList("main", test.installed),
                                   "main/assets/Android/FileList.json"),
            !test.logLine);
        if (test.logLine) {
            EXPECT_EQ(log.TakeErrors(test.logLine), 1);
        }
        EXPECT_THAT(log.UnexpectedErrors(), testing::IsEmpty());
    }
}

// The other tests sign and check with the same code, so a change to the signed format made on both
// sides would pass them. These stored signatures would then stop verifying.
TEST(MirrorSignature, TrustsTheFilesOfMirrorsAlreadyPublished) {
    namespace Published = PublishedSignature;
    const std::string key(Published::kPublicKey);
    LogCapture log;
    EXPECT_TRUE(MirrorSignature::Check(AsBytes(Published::kFileList), AsBytes(Published::kFileListSignature), key,
                                       Expected::FileList("main", std::string(Published::kRelease)),
                                       Published::kFileListPath));
    // A configuration file is expected by its path alone, without a release, unlike the file list
    // above.
    EXPECT_TRUE(MirrorSignature::Check(AsBytes(Published::kNotice), AsBytes(Published::kNoticeSignature), key,
                                       Expected::ConfigurationFile(Published::kNoticePath), Published::kNoticePath));
    EXPECT_THAT(log.UnexpectedErrors(), testing::IsEmpty());
}

// Without a key the signature plays no part: an empty one and a nonsense one both pass.
TEST(MirrorSignature, AnyFilePassesWithoutAKeyAndTheLogSaysSoOnce) {
    LogCapture log;
    for (const char* signature : {"", "not a signature"}) {
        EXPECT_TRUE(MirrorSignature::Check(AsBytes("{}"), AsBytes(signature), std::nullopt,
                                           Expected::ConfigurationFile("package.json"), "package.json"));
    }
    // Two files were checked, so a message written for each file would give 2.
    EXPECT_EQ(log.Count("updates are not signed"), 1);
}

}  // namespace
