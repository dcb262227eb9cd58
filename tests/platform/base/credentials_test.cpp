#include "platform/base/credentials.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/log.h"

using namespace engine;

namespace {

TEST(Credentials, IsShownWithoutItsUserAndPassword) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"http://mirror.test/files/", "http://mirror.test/files/"},
        {"http://player@mirror.test/files/", "http://mirror.test/files/"},
        {"https://player:S3cr3t@mirror.test:8443/a?b=c", "https://mirror.test:8443/a?b=c"},
        {"http://pl%40yer:S3%2Fcr%3At@mirror.test/", "http://mirror.test/"},
        {"http://player:S3c@r#t?x@mirror.test/", "http://mirror.test/"},
        {"http://player:S3cr3t@[2001:db8::1]:9016/x", "http://[2001:db8::1]:9016/x"},
        {"http://[2001:db8::1]/x", "http://[2001:db8::1]/x"},
        {"http://player:S3cr3t@mirror.test", "http://mirror.test"},
        {"sftp://player:S3cr3t@files.test/up", "sftp://files.test/up"},
        // the package's mirrors, and a text that names two addresses
        {"http://a:S3cr3t@one.test/;http://two.test/;https://b:S3cr3t@three.test",
         "http://one.test/;http://two.test/;https://three.test"},
        {"\"http://a:S3cr3t@one.test\" redirects to http://b:S3cr3t@two.test/x, which is refused",
         "\"http://one.test\" redirects to http://two.test/x, which is refused"},
        // as a configuration file in JSON may name them
        {R"({"FileServerUrl": "http:\/\/a:S3cr3t@one.test\/;https:\/\/b:S3cr3t@two.test"})",
         R"({"FileServerUrl": "http:\/\/one.test\/;https:\/\/two.test"})"},
        // an '@' of the path or the text around an address is no part of a password
        {"http://mirror.test/ui@2x.ab", "http://mirror.test/ui@2x.ab"},
        {"http://mirror.test from player@home", "http://mirror.test from player@home"},
        {"file:///data/a@b", "file:///data/a@b"},
        {"no address here@all", "no address here@all"},
        {"", ""},
    };
    for (const Case& address : cases) EXPECT_EQ(WithoutCredentials(address.text), address.shown) << address.text;
}

TEST(Credentials, AProxyAloneLosesAllUpToItsLastAt) {
    struct Case {
        const char* proxy;
        const char* shown;
    };
    const Case cases[] = {
        {"http://player:S3c/r#t@proxy.test:3128", "http://proxy.test:3128"},
        {"player:S3cr3t@proxy.test:3128", "proxy.test:3128"},
        {"http://player:S3cr3t@[127.0.0.1:3128", "http://[127.0.0.1:3128"},
        {"socks5h://proxy.test:1080", "socks5h://proxy.test:1080"},
    };
    for (const Case& proxy : cases) {
        EXPECT_EQ(WithoutCredentials(proxy.proxy, AddressForm::ProxyAlone), proxy.shown) << proxy.proxy;
    }
}

// Whatever a caller logs, the console and every listener hear it without the password.
TEST(Credentials, LeaveNoMessageOfTheLog) {
    std::string heard;
    const LogListener listener([&](LogLevel, std::string_view message) { heard = message; });
    Log::Warning("{0},error:{1}", "http://player:S3cr3t@mirror.test/a.ab", "refused");
    EXPECT_EQ(heard, "http://mirror.test/a.ab,error:refused");
}

}  // namespace
