/*
 * Checks which signatures let a file list pass, with keys made afresh for each run. A table pairs
 * one list with good and bad signatures and keys, and each row's verdict is compared together with
 * the error it logs. Without a key the check lets a list through whatever its signature, and the
 * log has to say so.
 */
#include <gmock/gmock.h>

#include "launch/update/file_list_signature.h"
#include "platform/os/crypto.h"
#include "platform/os/signatures.h"
#include "support/engine/log_capture.h"

using namespace engine;

namespace {

TEST(FileListSignature, TrustsAListOnlyUnderTheKeyThatSignedIt) {
    const SigningKey team = SigningKey::Generate();
    const std::string key = ToBase64(team.PublicKey());
    const Bytes list = ToBytes(R"({"lua.orvo3d": {"name": "lua.orvo3d", "size": 5}})");
    Bytes changed = list;
    // Replaces the closing brace with a blank: the length stays the same, so only the content can
    // give the change away.
    changed.back() = ' ';
    // The line end belongs to the case: a signature file that ends in a line break must still
    // verify.
    const std::string genuine = ToBase64(team.Sign(list)) + "\r\n";
    struct Case {
        const char* name;
        std::string signature;
        std::optional<std::string> key;
        bool isTrusted;
        const char* logLine;
    };
    const Case cases[] = {
        {"signed by the team", genuine, key, true, nullptr},
        {"without a signature", "", key, false, "Mirror/FileList.json: signature missing"},
        {"with an empty line for one", " \n", key, false, "Mirror/FileList.json: signature missing"},
        {"signed with another key", ToBase64(SigningKey::Generate().Sign(list)), key, false, "does not verify"},
        {"signed before a change", ToBase64(team.Sign(changed)), key, false, "does not verify"},
        {"with text for a signature", "not a signature", key, false, "does not verify"},
        {"under a key that is no key", genuine, "c2hvcnQ=", false, "does not verify"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        EXPECT_EQ(FileListSignature::Check(list, AsBytes(test.signature), test.key, "Mirror/FileList.json"),
                  test.isTrusted);
        // A null logLine means that the row may log no error at all. Otherwise the expected one is
        // taken out first, so that the check below sees only the rest.
        if (test.logLine) {
            EXPECT_EQ(log.TakeErrors(test.logLine), 1);
        }
        EXPECT_THAT(log.UnexpectedErrors(), testing::IsEmpty());
    }
}

TEST(FileListSignature, AnyListPassesWithoutAKeyAndTheLogSaysSoOnce) {
    LogCapture log;
    for (const char* signature : {"", "not a signature"}) {
        EXPECT_TRUE(FileListSignature::Check(AsBytes("{}"), AsBytes(signature), std::nullopt, "FileList.json"));
    }
    EXPECT_EQ(log.Count("updates are not signed"), 1);
}

}  // namespace
