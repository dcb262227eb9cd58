/*
 * Runs requests against servers that the test itself starts and against files on disk. Wait drives
 * a request to its end, after which an empty ErrorText means success, and IsRefused tells a
 * failure that stands from one that another try may mend. Redirects may not lead from https to
 * http, from the web to a file, or from a public host to this machine, and a body may not outgrow
 * its limit. Where a hop must not happen, the servers' own records show that nothing arrived. The
 * certificate variable belongs to the whole process, so the test that sets it also takes it back.
 */
#include "platform/os/http_request.h"

#include <gmock/gmock.h>

#include <list>

#include "platform/base/format.h"
#include "support/engine/temp_folder.h"
#include "support/http/loopback_http_server.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"

using namespace engine;
using Delivery = LoopbackHttpServer::Delivery;

namespace {

// Folds the outcome into one text, so that a table of cases can be compared as strings. It hides
// the reason for a failure; tests that need it make the request themselves. No body served here
// reads "failed", which would look the same.
std::string Fetch(const std::string& url, const HttpOptions& options = {}) {
    HttpRequest request(url, options);
    request.Wait();
    return request.ErrorText().empty() ? ToText(request.Body()) : "failed";
}

TEST(HttpRequest, GivesTheBodyOrFails) {
    const TempFolder folder;
    // The space goes into the URL as it is, and the file must still be found.
    const std::string fileUrl = "file://" + folder.Write("a b.txt", "on disk").string();
    LoopbackHttpServer server;
    server.Serve("/plain", {.body = "body"});
    server.Serve("/chunked", {.body = "chunks", .delivery = Delivery::WithoutLength});
    // A transfer that breaks off must fail, not hand over the part that came.
    server.Serve("/short", {.body = "0123456789", .delivery = Delivery::CutShort});
    server.Serve("/moved", {.status = 302, .headers = {{"Location", "/plain"}}});
    // A URL that begins as a file is read, as the cases below show, but a server may not send a
    // request there.
    server.Serve("/trap", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});

    // A query does not count as part of a file's name: "a b.txt?v=1" reads "a b.txt", whereas "a
    // b.txtx" names a file that is not there.
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/plain?v=1"), "body"}, {server.Url("/chunked"), "chunks"}, {server.Url("/moved"), "body"},
        {server.Url("/short"), "failed"},   {server.Url("/absent"), "failed"},  {server.Url("/trap"), "failed"},
        {fileUrl + "?v=1", "on disk"},      {fileUrl + "x", "failed"},          {"", "failed"},
    };
    for (const auto& [url, result] : cases) EXPECT_EQ(Fetch(url), result) << url;

    HttpRequest absent(server.Url("/absent"));
    absent.Wait();
    EXPECT_FALSE(absent.IsRefused()) << "a missing file may be there on the next try";
}

TEST(HttpRequest, ARequestBegunOnHttpsFollowsNoRedirectToHttp) {
    LoopbackHttpServer plain;
    plain.Serve("/file", {.body = "from the plain hop"});
    LoopbackHttpServer secure(LoopbackHttpServer::Scheme::Https);
    secure.Serve("/file", {.body = "secure"});
    secure.Serve("/same", {.status = 302, .headers = {{"Location", "/file"}}});
    secure.Serve("/down", {.status = 302, .headers = {{"Location", plain.Url("/file")}}});
    plain.Serve("/up", {.status = 302, .headers = {{"Location", secure.Url("/file")}}});

    EXPECT_EQ(Fetch(secure.Url("/file")), "failed") << "its certificate is trusted by no one yet";
    // The same URL has just failed, so the variable has to be read for later requests too and not
    // once for the process.
    setenv("SSL_CERT_FILE", secure.CertificateFile().c_str(), 1);
    EXPECT_EQ(Fetch(secure.Url("/same")), "secure");
    EXPECT_EQ(Fetch(plain.Url("/up")), "secure");

    HttpRequest down(secure.Url("/down"));
    down.Wait();
    // Taken back once the last request is over, or later tests in this process would trust this
    // certificate.
    unsetenv("SSL_CERT_FILE");
    EXPECT_THAT(down.ErrorText(), testing::HasSubstr(plain.Url("/file")));
    EXPECT_TRUE(down.IsRefused());
    EXPECT_TRUE(down.Body().empty());
    // The refusal has to come before the hop is requested, not after its reply has been thrown
    // away.
    EXPECT_EQ(plain.CountRequests("/file"), 0);
}

TEST(HttpRequest, ARedirectLeadsNoNearerToThisMachineThanTheHostThatSentIt) {
    const std::string failure = OwnNetwork::Run([] {
        LoopbackHttpServer local;
        local.Serve("/file", {.body = "local"});
        LoopbackHttpServer other(LoopbackHttpServer::Scheme::Http, OwnNetwork::kPublicAddress);
        other.Serve("/file", {.body = "public"});
        // This server and the one before it share an address, so a redirect between them stays
        // within the same scope.
        LoopbackHttpServer mirror(LoopbackHttpServer::Scheme::Http, OwnNetwork::kPublicAddress);
        mirror.Serve("/inward", {.status = 302, .headers = {{"Location", local.Url("/file")}}});
        mirror.Serve("/onward", {.status = 302, .headers = {{"Location", other.Url("/file")}}});
        // Goes from the mirror to the other public server, which is allowed, and from there to
        // loopback, which is not. A check of the first hop alone would let it through.
        mirror.Serve("/twice", {.status = 302, .headers = {{"Location", other.Url("/inward")}}});
        other.Serve("/inward", {.status = 302, .headers = {{"Location", local.Url("/file")}}});
        const SilentListener service;
        mirror.Serve("/service", {.status = 302, .headers = {{"Location", service.Url("/")}}});
        LoopbackHttpServer loopbackMirror;
        loopbackMirror.Serve("/inward", {.status = 302, .headers = {{"Location", local.Url("/file")}}});

        EXPECT_EQ(Fetch(mirror.Url("/onward")), "public");
        EXPECT_EQ(Fetch(loopbackMirror.Url("/inward")), "local") << "a mirror on loopback stays within it";
        // This one request came from the loopback mirror; the count must be the same after the
        // refusals below.
        EXPECT_EQ(local.Requests().size(), 1U);

        for (const std::string path : {"/inward", "/twice"}) {
            HttpRequest inward(mirror.Url(path));
            inward.Wait();
            // For "/twice" too the text names the URL first asked for, and not the hop in between
            // that sent the last redirect.
            EXPECT_EQ(inward.ErrorText(),
                      Format("{0} redirects to {1}, which is refused: it leads from 192.0.2.1, a public address, to "
                             "127.0.0.1, a loopback one",
                             mirror.Url(path), local.Url("/file")));
            EXPECT_TRUE(inward.IsRefused());
            EXPECT_TRUE(inward.Body().empty());
        }
        EXPECT_EQ(local.Requests().size(), 1U);

        HttpRequest toService(mirror.Url("/service"));
        toService.Wait();
        EXPECT_THAT(toService.ErrorText(), testing::HasSubstr("which is refused"));
        EXPECT_FALSE(service.WasReached()) << "it is refused before it connects";
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

// The limit is inclusive: a body of 100 bytes fails against 99 and passes against 100. An endless
// body and one without a length announce no size to compare beforehand, so what arrives has to be
// counted as well.
TEST(HttpRequest, ABodyStopsAtItsLargestSize) {
    const TempFolder folder;
    const std::string fileUrl = "file://" + folder.Write("large", std::string(100, 'x')).string();
    LoopbackHttpServer server;
    server.Serve("/endless", {.body = "spam", .delivery = Delivery::Endless});
    server.Serve("/announced", {.body = std::string(100, 'x')});
    server.Serve("/unannounced", {.body = std::string(100, 'x'), .delivery = Delivery::WithoutLength});

    for (const std::string& url :
         {server.Url("/endless"), server.Url("/announced"), server.Url("/unannounced"), fileUrl}) {
        HttpRequest request(url, {.largestBody = 99});
        request.Wait();
        EXPECT_EQ(request.ErrorText(), url + " sends more than the 99 bytes that it may");
        EXPECT_TRUE(request.IsRefused()) << url;
        // What had come by then is dropped, so that a caller cannot take the start of a body for
        // the whole.
        EXPECT_TRUE(request.Body().empty()) << url;
    }
    EXPECT_EQ(Fetch(server.Url("/announced"), {.largestBody = 100}), std::string(100, 'x'));
}

TEST(HttpRequest, AStalledTransferShowsItsProgressAndHoldsUpNoOther) {
    LoopbackHttpServer server;
    server.Serve("/stalled", {.body = "0123456789", .delivery = Delivery::Stalled});
    server.Serve("/plain", {.body = "body"});

    HttpRequest stalled(server.Url("/stalled"));
    // A list builds its elements in place and does not move them as it grows, so the requests stay
    // where they were made.
    std::list<HttpRequest> others;
    for (int i = 0; i < 10; ++i) others.emplace_back(server.Url("/plain"));
    for (HttpRequest& other : others) {
        other.Wait();
        EXPECT_EQ(AsText(other.Body()), "body");
    }

    while (stalled.Progress() == 0) ASSERT_FALSE(stalled.Poll());
    // Progress is the share of the announced length that has arrived: 5 of 10 bytes give 0.5,
    // which a float holds exactly.
    EXPECT_EQ(stalled.Progress(), 0.5F);
}

TEST(HttpRequest, PostsAFormAndAnswersAChallenge) {
    LoopbackHttpServer server;
    server.Handle("/", [](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
        // The first attempt comes without credentials and is turned away, so a body that echoes
        // them proves a second attempt that carried the form again.
        if (request.authorization.empty()) return {.status = 401, .headers = {{"WWW-Authenticate", "Basic"}}};
        return {.body = request.authorization + " " + request.body};
    });
    const HttpOptions options = {.form = HttpOptions::Form{{"a", "1&2"}, {"b", ""}}, .user = "u", .password = "p"};

    // The ampersand within the value becomes %26, or it would begin a new field; an empty value
    // keeps its equals sign.
    EXPECT_EQ(Fetch(server.Url("/"), options), "Basic dTpw a=1%262&b=");
}

}  // namespace
