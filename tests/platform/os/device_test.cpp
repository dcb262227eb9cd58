#include "platform/os/device.h"

#include <gmock/gmock.h>

#include "support/engine/log_capture.h"

using namespace engine;

namespace {

TEST(Device, NamesTheLanguageOfALocale) {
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

    for (const char* url : {" FILE:///bin/sh", "--help", "/a:b", "https://example.org/?a=1;b", "market://game"}) {
        device.OpenUrl(url);
    }

    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1;b", "market://game"));
    EXPECT_EQ(log.TakeErrors("is not opened"), 3);
}

}  // namespace
