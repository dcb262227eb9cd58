/*
 * Checks the naming of a locale's language and the filter in front of the URL opener. The opener
 * is replaced by one that records, so no test opens anything.
 */
#include "platform/os/device.h"

#include <gmock/gmock.h>

#include "support/engine/log_capture.h"

using namespace engine;

namespace {

TEST(Device, NamesTheLanguageOfALocale) {
    // The language part must match as a whole: "the" isn't taken for "th".
    const std::pair<const char*, const char*> cases[] = {{"zh_TW.UTF-8", "ChineseTraditional"},
                                                         {"zh", "ChineseSimplified"},
                                                         {"C.UTF-8", "English"},
                                                         {"the_NP", "Unknown"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language);
}

TEST(Device, OpensOnlyWebAddresses) {
    LogCapture log;
    std::vector<std::string> opened;
    Device device;
    device.urlOpener = [&](const std::string& url) { opened.push_back(url); };

    const char* refused[] = {
        " FILE:///bin/sh",     "--help",        "/a:b",           "market://game",  "smb://host/share", "ssh://host",
        "javascript:alert(1)", "https://a/\nb", "https://a/\x01", "https:///etc/x", "http:host"};
    for (const char* url : refused) device.OpenUrl(url);
    // Outer spaces are trimmed and the rest is passed on unchanged; the scheme may be in either
    // case.
    device.OpenUrl(" https://example.org/?a=1;b ");
    device.OpenUrl("HTTP://example.org");

    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1;b", "HTTP://example.org"));
    EXPECT_EQ(log.TakeErrors("\"https://a/\\nb\" is not opened: it holds a control character"), 1);
    // The check before has already taken one of the errors out of the log, which leaves one for
    // each other refused address.
    EXPECT_EQ(log.TakeErrors("is not opened"), std::ssize(refused) - 1);
}

}  // namespace
