// Behind a proxy a redirect goes only where it was judged to go: the host that sent it is not looked up again, and
// the proxy is handed the address that was judged, not a name that it looks up anew. A proxy is named without its
// user and password, and one that cannot be read is refused.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/os/net/http_request.h"
#include "support/http/loopback_http_server.h"
#include "support/http/loopback_proxy.h"
#include "support/http/own_names.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Where a fault lets the request through, the silent service holds it until then.
constexpr double kTimeout = 5;

std::unique_ptr<LoopbackHttpServer> FarServer(const OwnNetwork& network) {
    return network.MadeOnFarSide(
        [] { return std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Scheme::Http, OwnNetwork::kFarAddress); });
}

std::string ByName(std::string_view name, const std::string& url) {
    return ReplaceAll(url, OwnNetwork::kFarAddress, name);
}

// The two lookups that a rebinding name answers apart, staged as two views of the names: the proxy's, where the
// mirror is far and the onward name is this machine; and the client's, where the mirror is this machine now and the
// onward name is far. A name that stays far is the same in both.
constexpr const char* kProxysNames = "192.0.2.1 mirror.test stays.test onward.test\n127.0.0.1 rebind.test\n";
constexpr const char* kClientsNames = "127.0.0.1 mirror.test\n192.0.2.1 stays.test onward.test rebind.test\n";

TEST(HttpRequest, BehindAProxyNoSecondLookupTurnsARedirectHome) {
    std::string failure;
    const std::string noNetwork = OwnNetwork::Run([&](OwnNetwork& network) {
        const SilentListener service;
        const auto mirror = FarServer(network);
        const auto onward = FarServer(network);
        onward->Serve("/file", {.body = "public"});
        mirror->Serve("/home", {.status = 302, .headers = {{"Location", service.Url("/")}}});
        mirror->Serve("/rebind", {.status = 302, .headers = {{"Location", service.UrlVia("rebind.test", "/")}}});
        mirror->Serve("/onward",
                      {.status = 302, .headers = {{"Location", ByName("onward.test", onward->Url("/file"))}}});
        failure = WithOwnNames(kProxysNames, "", [&] {
            LoopbackProxy proxy;
            failure = WithOwnNames(kClientsNames, "", [&] {
                setenv("http_proxy", proxy.Url().c_str(), 1);
                for (const char* name : {"mirror.test", "stays.test"}) {
                    HttpRequest home(ByName(name, mirror->Url("/home")), {.timeoutSeconds = kTimeout});
                    home.Wait();
                    EXPECT_EQ(home.ErrorText(),
                              Format("{0} redirects to {1}, which is refused: it leads from {2}, a public address, to "
                                     "127.0.0.1, a loopback one",
                                     ByName(name, mirror->Url("/home")), service.Url("/"), name))
                        << "the sender is judged as its hop was, not by a later lookup";
                }

                HttpRequest rebound(ByName("stays.test", mirror->Url("/rebind")), {.timeoutSeconds = kTimeout});
                rebound.Wait();
                EXPECT_FALSE(rebound.ErrorText().empty()) << "nothing listens at the far address it was judged by";

                HttpRequest followed(ByName("stays.test", mirror->Url("/onward")), {.timeoutSeconds = kTimeout});
                followed.Wait();
                EXPECT_EQ(ToText(followed.Body()), "public");
                unsetenv("http_proxy");
            });
            EXPECT_FALSE(service.WasReached()) << "neither directly nor through the proxy";
            EXPECT_THAT(proxy.Targets(), testing::Contains(service.UrlVia(OwnNetwork::kFarAddress, "/")))
                << "the proxy was handed the address that was judged";
            EXPECT_THAT(proxy.Targets(), testing::Contains(onward->Url("/file")));
            for (const std::string& target : proxy.Targets()) EXPECT_THAT(target, Not(HasSubstr("rebind.test")));
            const std::vector<LoopbackHttpServer::Request> requests = onward->Requests();
            ASSERT_EQ(requests.size(), 1U);
        });
    });
    if (!noNetwork.empty()) GTEST_SKIP() << noNetwork;
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST(HttpRequest, BehindAProxyARedirectToHttpsGoesThroughATunnelToTheAddressJudged) {
    const std::string failure = OwnNetwork::Run([](OwnNetwork& network) {
        LoopbackProxy proxy;
        const auto secure = network.MadeOnFarSide([] {
            return std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Scheme::Https, OwnNetwork::kFarAddress);
        });
        secure->Serve("/file", {.body = "secure"});
        const auto mirror = FarServer(network);
        mirror->Serve("/secure", {.status = 302, .headers = {{"Location", secure->Url("/file")}}});
        setenv("http_proxy", proxy.Url().c_str(), 1);
        setenv("https_proxy", proxy.Url().c_str(), 1);
        setenv("SSL_CERT_FILE", secure->CertificateFile().c_str(), 1);
        HttpRequest request(mirror->Url("/secure"), {.timeoutSeconds = kTimeout});
        request.Wait();
        unsetenv("http_proxy");
        unsetenv("https_proxy");
        unsetenv("SSL_CERT_FILE");
        EXPECT_EQ(ToText(request.Body()), "secure") << request.ErrorText();
        const std::string tunnel = secure->Url().substr(std::string_view("https://").size());
        EXPECT_THAT(proxy.Targets(), testing::ElementsAre(mirror->Url("/secure"), tunnel));
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

TEST(HttpRequest, AProxyIsNamedWithoutItsUserAndPasswordAndOneThatCannotBeReadIsRefused) {
    struct Case {
        const char* proxy;
        const char* secret;
        const char* named;
    };
    const Case unreadable[] = {
        {"http://player:S3cr3tPw@[127.0.0.1:3128", "S3cr3tPw", "'http://[127.0.0.1:3128'"},
        {"http://player:S3c#r3tPw@127.0.0.1:3128", "S3c#r3tPw", "'http://127.0.0.1:3128'"},
        {"ftp://player:S3cr3tPw@127.0.0.1:3128", "S3cr3tPw", "'ftp://127.0.0.1:3128'"},
    };
    for (const Case& proxy : unreadable) {
        setenv("http_proxy", proxy.proxy, 1);
        HttpRequest request("http://192.0.2.1/file");
        request.Wait();
        EXPECT_THAT(request.ErrorText(), HasSubstr(proxy.named));
        EXPECT_THAT(request.ErrorText(), Not(HasSubstr(proxy.secret)));
        EXPECT_THAT(request.ErrorText(), Not(HasSubstr("player")));
        EXPECT_TRUE(request.IsRefused()) << proxy.proxy << ": another try would read it no better";
    }

    const SilentListener closed;
    const std::string readable = Format("http://player:S3cr3tPw@127.0.0.1:{0}", closed.Port());
    setenv("http_proxy", readable.c_str(), 1);
    HttpRequest request("http://192.0.2.1/file", {.timeoutSeconds = 1});
    request.Wait();
    unsetenv("http_proxy");
    EXPECT_FALSE(request.ErrorText().empty());
    EXPECT_THAT(request.ErrorText(), Not(HasSubstr("S3cr3tPw")));
    EXPECT_FALSE(request.IsRefused()) << "a proxy that can be read may answer on the next try";
}

}  // namespace
