/*
 * Checks which proxy the environment names for a scheme and host, and which hosts are exempt from
 * it. The scheme's own variable comes before the common one, lower case before upper case, and an
 * exempt host gets an empty text. Variables belong to the whole process, so the test changes them
 * through a guard that puts them back at the end of its scope.
 */
#include "platform/os/net/environment_proxy.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(EnvironmentProxy, AnExemptionNamesHostsAsOtherProgramsReadIt) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"example.com", "example.com", true},
        {"www.example.com", "example.com", true},
        {"www.example.com", ".example.com", true},
        {"WWW.Example.COM.", "example.com", true},
        {"notexample.com", "example.com", false},
        {"example.com.org", "example.com", false},
        {"anything", "*", true},
        {"mirror", "a, b mirror", true},
        {"10.1.2.3", "10.0.0.0/8", true},
        {"11.1.2.3", "10.0.0.0/8", false},
        {"192.0.2.1", "192.0.2.1", true},
        {"192.0.2.10", "192.0.2.1", false},
        {"::1", "::1", true},
        {"[::1]", "::1", true},
        {"fd00::5", "fd00::/8", true},
        {"2001:db8::1", "fd00::/8", false},
        {"127.0.0.1", "localhost", false},
        {"10.1.2.3", "10.0.0.0/99", false},
        {"example.com", "", false},
    };
    for (const auto& [host, list, isExempt] : cases)
        EXPECT_EQ(IsExemptFromProxy(host, list), isExempt) << host << " in " << list;
}

/// Sets each variable for as long as it lives, and then puts back what was there.
class Environment {
public:
    // A null value unsets the variable, which is not the same as setting it to an empty text.
    explicit Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
        for (const auto& [name, value] : variables) {
            const char* was = std::getenv(name);
            // Copied before the change below, since the pointer from getenv may not outlast it.
            m_Earlier.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : m_Earlier) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Earlier;
};

TEST(EnvironmentProxy, IsTheSchemesOwnThenTheCommonOneUnlessExempt) {
    const Environment environment({{"http_proxy", "http://plain:1"},
                                   {"HTTP_PROXY", "http://upper:1"},
                                   {"https_proxy", nullptr},
                                   {"HTTPS_PROXY", "http://secure:1"},
                                   {"all_proxy", nullptr},
                                   {"ALL_PROXY", "socks5://any:1"},
                                   {"ftp_proxy", ""},
                                   {"FTP_PROXY", nullptr},
                                   {"no_proxy", "inside"},
                                   {"NO_PROXY", "ignored"}});
    EXPECT_EQ(ProxyFromEnvironment("http", "mirror"), "http://plain:1");
    // The lower-case variable is unset, so the upper-case one is taken; the case of the scheme
    // itself does not matter.
    EXPECT_EQ(ProxyFromEnvironment("HTTPS", "mirror"), "http://secure:1");
    EXPECT_EQ(ProxyFromEnvironment("gopher", "mirror"), "socks5://any:1");
    // An empty value ends the search, so ALL_PROXY is not asked and the scheme goes without a
    // proxy.
    EXPECT_EQ(ProxyFromEnvironment("ftp", "mirror"), "") << "set, but empty";
    EXPECT_EQ(ProxyFromEnvironment("http", "a.inside"), "");
    EXPECT_EQ(ProxyFromEnvironment("http", "ignored"), "http://plain:1") << "no_proxy comes before NO_PROXY";

    // Laid over the guard above, whose other values still hold, and undone before it, as locals
    // end in reverse order.
    const Environment upperOnly({{"http_proxy", nullptr}, {"no_proxy", nullptr}});
    // HTTP_PROXY is still set here and is passed over: a CGI program finds a request's Proxy
    // header under that name.
    EXPECT_EQ(ProxyFromEnvironment("http", "mirror"), "socks5://any:1") << "HTTP_PROXY is a header's, not a user's";
    EXPECT_EQ(ProxyFromEnvironment("http", "ignored"), "");
}

}  // namespace
