/*
 * Runs requests against servers, proxies and listeners that the test itself starts, some of them
 * on the far side of a private network so that they count as public hosts. Wait drives a request
 * to its end; an empty ErrorText means success, and IsRefused marks a failure that another try
 * would not mend. Much of it tests one rule: a redirect may not lead from a public host to this
 * machine, however the target is written, and with or without a proxy. Listeners and request
 * counts show that refused hops are not even connected to. Variables for proxies and certificates
 * are set for the whole process and taken back within the test.
 */
#include "platform/os/net/http_request.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

#include <cstring>
#include <list>
#include <thread>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "support/engine/temp_folder.h"
#include "support/http/loopback_http_server.h"
#include "support/http/loopback_proxy.h"
#include "support/http/own_network.h"
#include "support/http/silent_listener.h"

using namespace engine;
using Delivery = LoopbackHttpServer::Delivery;

namespace {

// Gives the body or, for whatever error, the word "failed", so a case can be written as a pair of
// texts. Use it where the reason does not matter, and not with a server whose body is that very
// word.
std::string Fetch(const std::string& url, const HttpOptions& options = {}) {
    HttpRequest request(url, options);
    request.Wait();
    return request.ErrorText().empty() ? ToText(request.Body()) : "failed";
}

TEST(HttpRequest, GivesTheBodyOrFails) {
    const TempFolder folder;
    const std::string fileUrl = "file://" + folder.Write("a b.txt", "on disk").string();
    LoopbackHttpServer server;
    server.Serve("/plain", {.body = "body"});
    server.Serve("/chunked", {.body = "chunks", .delivery = Delivery::WithoutLength});
    // The ten bytes do not all arrive, and the part that does must not pass for the body.
    server.Serve("/short", {.body = "0123456789", .delivery = Delivery::CutShort});
    server.Serve("/moved", {.status = 302, .headers = {{"Location", "/plain"}}});
    // Local files are open to a URL that names one from the start, but not to a redirect.
    server.Serve("/trap", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});

    // For a file the query is cut off before the path is opened, while another letter at its end
    // makes it a different, missing file.
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/plain?v=1"), "body"}, {server.Url("/chunked"), "chunks"}, {server.Url("/moved"), "body"},
        {server.Url("/short"), "failed"},   {server.Url("/absent"), "failed"},  {server.Url("/trap"), "failed"},
        {fileUrl + "?v=1", "on disk"},      {fileUrl + "x", "failed"},          {"", "failed"},
    };
    for (const auto& [url, result] : cases) EXPECT_EQ(Fetch(url), result) << url;

    // An address in the place of a name needs no lookup, in either family.
    LoopbackHttpServer ipv6Server(LoopbackHttpServer::Scheme::Http, "::1");
    ipv6Server.Serve("/plain", {.body = "over IPv6"});
    EXPECT_EQ(Fetch(ReplaceAll(ipv6Server.Url("/plain"), "http://::1:", "http://[::1]:")), "over IPv6");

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
    // Set after the first fetch has failed, so the one that succeeds next shows that the variable
    // counts for each new request.
    setenv("SSL_CERT_FILE", secure.CertificateFile().c_str(), 1);
    EXPECT_EQ(Fetch(secure.Url("/same")), "secure");
    // The way up, from http to https, is open; the rule binds in one direction.
    EXPECT_EQ(Fetch(plain.Url("/up")), "secure");

    HttpRequest down(secure.Url("/down"));
    down.Wait();
    // The last request over https has ended, and a later test must not find this certificate
    // trusted.
    unsetenv("SSL_CERT_FILE");
    EXPECT_THAT(down.ErrorText(), testing::HasSubstr(plain.Url("/file")));
    EXPECT_TRUE(down.IsRefused());
    EXPECT_TRUE(down.Body().empty());
    // A client that fetched the file and then dropped it would pass the checks above, but not this
    // one.
    EXPECT_EQ(plain.CountRequests("/file"), 0);
}

// Starts a server at an address that is not this machine's, so that redirects from it are judged
// as a public host's. The pointer owns it, so it must end within the network that it was made in.
std::unique_ptr<LoopbackHttpServer> FarServer(const OwnNetwork& network) {
    return network.MadeOnFarSide(
        [] { return std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Scheme::Http, OwnNetwork::kFarAddress); });
}

// Builds the whole text of a refusal, so that tests pin who is blamed and not just that it failed.
// The `url` is the one first asked for, even if a later hop sent the redirect. Behind a proxy
// `from` may be a name in place of an address. The wording fits a public sender and a loopback
// target, the pair that the tests here produce.
std::string RefusalOf(const std::string& url, const std::string& target, std::string_view from, std::string_view to) {
    return Format("{0} redirects to {1}, which is refused: it leads from {2}, a public address, to {3}, a loopback one",
                  url, target, from, to);
}

/// A redirect that leads to this machine, and the address that the refusal names.
struct Inward {
    std::string target;
    std::string address;
};

TEST(HttpRequest, ARedirectLeadsNoNearerToThisMachineThanTheHostThatSentIt) {
    const std::string failure = OwnNetwork::Run([](OwnNetwork& network) {
        LoopbackHttpServer local;
        local.Serve("/file", {.body = "local"});
        const auto other = FarServer(network);
        other->Serve("/file", {.body = "public"});
        const auto mirror = FarServer(network);
        // Every address of this machine reaches it, however written.
        const SilentListener service;
        const SilentListener everywhere("::");
        // By its range this address would be public, so it is refused below because the machine
        // holds it.
        network.AddOwnAddress("2001:db8::2");
        const Inward inwards[] = {
            {local.Url("/file"), "127.0.0.1"},
            {service.Url("/"), "127.0.0.1"},
            {everywhere.UrlVia("::1", "/"), "::1"},
            {everywhere.UrlVia(OwnNetwork::kOwnAddress, "/"), OwnNetwork::kOwnAddress},
            {everywhere.UrlVia("::ffff:192.0.2.2", "/"), "::ffff:192.0.2.2"},
            {everywhere.UrlVia("2001:db8::2", "/"), "2001:db8::2"},
        };
        mirror->Serve("/onward", {.status = 302, .headers = {{"Location", other->Url("/file")}}});
        // The first of its two hops goes from one far server to the other and is allowed, so the
        // refusal has to come from checking the second.
        mirror->Serve("/twice", {.status = 302, .headers = {{"Location", other->Url("/inward")}}});
        other->Serve("/inward", {.status = 302, .headers = {{"Location", local.Url("/file")}}});
        // The counterpart to the far mirror: the same target, but a sender that is on loopback
        // already.
        LoopbackHttpServer loopbackMirror;
        loopbackMirror.Serve("/inward", {.status = 302, .headers = {{"Location", local.Url("/file")}}});

        EXPECT_EQ(Fetch(mirror->Url("/onward")), "public");
        EXPECT_EQ(Fetch(loopbackMirror.Url("/inward")), "local") << "a mirror on loopback stays within it";
        // That one request came through the loopback mirror. The same count at the end shows that
        // the far mirror's redirects added none.
        EXPECT_EQ(local.Requests().size(), 1U);

        // The mirror must already serve `path` with a redirect to `target`; this checks the text,
        // the verdict and that no part of a body is left.
        const auto expectRefused = [&](const std::string& path, const std::string& target, std::string_view address) {
            HttpRequest inward(mirror->Url(path));
            inward.Wait();
            EXPECT_EQ(inward.ErrorText(), RefusalOf(mirror->Url(path), target, OwnNetwork::kFarAddress, address));
            EXPECT_TRUE(inward.IsRefused()) << target;
            EXPECT_TRUE(inward.Body().empty()) << target;
        };
        for (const Inward& inward : inwards) {
            // Replaces the redirect under the same path, so the URL asked for stays the same and
            // the target alone varies.
            mirror->Serve("/inward", {.status = 302, .headers = {{"Location", inward.target}}});
            expectRefused("/inward", inward.target, inward.address);
        }
        expectRefused("/twice", local.Url("/file"), "127.0.0.1");

        // An address that the machine gains while it runs counts from then on.
        const SilentListener gainedService("0.0.0.0");
        const std::string gained = gainedService.UrlVia("198.51.100.7", "/");
        mirror->Serve("/gained", {.status = 302, .headers = {{"Location", gained}}});
        // Earlier requests have run by now, so a set of own addresses that was kept from one of
        // them would lack this one and take it for a public host.
        network.AddOwnAddress("198.51.100.7");
        expectRefused("/gained", gained, "198.51.100.7");

        // These checks come after the last refusal, so they cover the whole run.
        EXPECT_EQ(local.Requests().size(), 1U);
        EXPECT_FALSE(service.WasReached()) << "it is refused before it connects";
        EXPECT_FALSE(everywhere.WasReached());
        EXPECT_FALSE(gainedService.WasReached());
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

// Through a proxy the connection goes to the proxy, so its address tells nothing of where a
// redirect leads, and the target itself has to be judged. The proxy's list of targets shows what
// was sent to it, and the listener shows whether anything came through to this machine.
TEST(HttpRequest, BehindAProxyARedirectIsJudgedByWhereItLeads) {
    const std::string failure = OwnNetwork::Run([](OwnNetwork& network) {
        LoopbackProxy proxy;
        setenv("http_proxy", proxy.Url().c_str(), 1);
        setenv("no_proxy", "192.0.2.2", 1);  // no exemption may take a redirect past the rule
        LoopbackHttpServer local;
        local.Serve("/file", {.body = "local"});
        local.Serve("/moved", {.status = 302, .headers = {{"Location", local.Url("/file")}}});
        const auto other = FarServer(network);
        other->Serve("/file", {.body = "public"});
        const auto mirror = FarServer(network);
        mirror->Serve("/onward", {.status = 302, .headers = {{"Location", other->Url("/file")}}});
        const SilentListener everywhere("::");

        EXPECT_EQ(Fetch(mirror->Url("/onward")), "public");
        EXPECT_EQ(Fetch(local.Url("/moved")), "local") << "a mirror on loopback stays within it, and needs no proxy";
        // Two entries for two fetches with two hops each: those to the loopback server went
        // straight there.
        EXPECT_THAT(proxy.Targets(), testing::ElementsAre(mirror->Url("/onward"), other->Url("/file")));

        const Inward inwards[] = {
            {everywhere.UrlVia("127.0.0.1", "/"), "127.0.0.1"},
            {everywhere.UrlVia("::1", "/"), "::1"},
            {everywhere.UrlVia(OwnNetwork::kOwnAddress, "/"), OwnNetwork::kOwnAddress},
            {everywhere.UrlVia("::ffff:127.0.0.1", "/"), "::ffff:127.0.0.1"},
        };
        for (const Inward& inward : inwards) {
            mirror->Serve("/inward", {.status = 302, .headers = {{"Location", inward.target}}});
            HttpRequest request(mirror->Url("/inward"));
            request.Wait();
            EXPECT_EQ(request.ErrorText(),
                      RefusalOf(mirror->Url("/inward"), inward.target, OwnNetwork::kFarAddress, inward.address));
            EXPECT_TRUE(request.IsRefused());
        }
        // Neither the URL nor the proxy gives an address here, so the name has to be resolved on
        // this machine before the hop is judged.
        mirror->Serve("/named", {.status = 302, .headers = {{"Location", everywhere.UrlVia("localhost", "/")}}});
        HttpRequest named(mirror->Url("/named"));
        named.Wait();
        EXPECT_THAT(named.ErrorText(),
                    testing::HasSubstr("which is refused: it leads from 192.0.2.1, a public address"));
        EXPECT_THAT(named.ErrorText(), testing::EndsWith(", a loopback one"))
            << "localhost, as this machine resolves it";
        // Taken back while the proxy still runs, so that no later request in this process is sent
        // to one that is gone.
        unsetenv("http_proxy");
        unsetenv("no_proxy");

        EXPECT_FALSE(everywhere.WasReached()) << "neither directly nor through the proxy";
        // Two for "/onward" and its target, one first hop for each of the four inward cases and
        // one for "/named" make 7. A refused target that was passed on would add to them.
        EXPECT_EQ(proxy.Targets().size(), 2U + std::size(inwards) + 1) << "it saw only the mirror's own addresses";
        for (const std::string& target : proxy.Targets())
            EXPECT_THAT(target, testing::HasSubstr(OwnNetwork::kFarAddress));
    });
    if (!failure.empty()) GTEST_SKIP() << failure;
}

/// Runs `body` on a thread of its own that resolves names by this text in place of /etc/hosts, and waits for it; what
/// it starts resolves alike. Gives why it could not, or an empty text once `body` has run.
std::string WithHostNames(const std::string& hosts, const std::function<void()>& body) {
    // Outlives the thread, which is joined before this function returns, so the mounted file is
    // there for as long as `body` runs.
    const TempFolder folder;
    const std::string file = folder.Write("hosts", hosts).string();
    std::string failure;
    // A thread is enough, as Linux lets one leave the namespace by itself. Its view of the mounts
    // ends with it, so there is nothing to undo.
    std::thread inside([&] {
        // The mounts that a thread sees are its own once it leaves its process's namespace of them.
        const bool isApart =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        // Has to come after both steps above: while the mounts are still shared, this one would
        // spread back and change the names for the rest of the machine.
        if (!isApart || mount(file.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) {
            // The conditions stop at the first call that fails, so errno is still the one that it
            // set.
            failure = Format("cannot give a thread names of its own: {0}", std::strerror(errno));
            return;
        }
        body();
    });
    // Once the thread has ended, `failure` can be read without a lock, and what `body` refers to
    // in the caller is no longer in use.
    inside.join();
    return failure;
}

TEST(HttpRequest, BehindAProxyANameIsJudgedAsThisMachineResolvesIt) {
    // Two things may be unavailable, the network and the names, and their reasons are kept apart
    // because the inner one is set from within the outer call.
    std::string failure;
    const std::string noNetwork = OwnNetwork::Run([&](OwnNetwork& network) {
        const auto mirror = FarServer(network);
        const auto other = FarServer(network);
        other->Serve("/file", {.body = "public"});
        const SilentListener service;
        // Two names lead to the far host, one to loopback and one to the machine's own address, so
        // nothing but a lookup can tell them apart.
        const std::string names = Format("{0} mirror.test far.test\n127.0.0.1 inward.test\n{1} own.test\n",
                                         OwnNetwork::kFarAddress, OwnNetwork::kOwnAddress);
        // The proxy starts inside as well, so that it resolves the names as the requests do; the
        // servers are reached by address and can stay outside.
        failure = WithHostNames(names, [&] {
            LoopbackProxy proxy;
            setenv("http_proxy", proxy.Url().c_str(), 1);
            // Puts a name in place of the far address and leaves the port and path of the URL
            // alone.
            const auto byName = [](std::string_view name, const std::string& url) {
                return ReplaceAll(url, OwnNetwork::kFarAddress, name);
            };
            mirror->Serve("/onward",
                          {.status = 302, .headers = {{"Location", byName("far.test", other->Url("/file"))}}});
            for (const char* name : {"inward.test", "own.test"}) {
                // The path is the target's name, so the URL in a failed check tells which case it
                // was.
                mirror->Serve(Format("/{0}", name),
                              {.status = 302, .headers = {{"Location", service.UrlVia(name, "/")}}});
            }

            EXPECT_EQ(Fetch(byName("mirror.test", mirror->Url("/onward"))), "public");
            // The addresses are those that the table above gives for the names, and the refusal
            // must state them although the redirect does not.
            const std::pair<const char*, const char*> inwards[] = {{"inward.test", "127.0.0.1"},
                                                                   {"own.test", OwnNetwork::kOwnAddress}};
            for (const auto& [name, address] : inwards) {
                const std::string url = byName("mirror.test", mirror->Url(Format("/{0}", name)));
                HttpRequest request(url);
                request.Wait();
                EXPECT_EQ(request.ErrorText(), RefusalOf(url, service.UrlVia(name, "/"), "mirror.test", address))
                    << "a first hop through the proxy counts as public, by its name";
            }
            unsetenv("http_proxy");
            // One for "/onward", one for the file on far.test and one first hop for each of the
            // two refused cases make 4.
            EXPECT_EQ(proxy.Targets().size(), 4U) << "only the mirror's and the far host's requests";
        });
        EXPECT_FALSE(service.WasReached()) << "neither directly nor through the proxy";
    });
    if (!noNetwork.empty()) GTEST_SKIP() << noNetwork;
    if (!failure.empty()) GTEST_SKIP() << failure;
}

// Each path leads to the number below it, so the number is also the count of redirects left before
// "/0". From "/10" ten are followed and the body comes; from "/11" the ten lead to "/1", whose
// redirect to "/0" would be the eleventh.
TEST(HttpRequest, FollowsNoMoreThanTenRedirects) {
    LoopbackHttpServer server;
    server.Serve("/0", {.body = "end"});
    for (int hop = 1; hop <= 11; ++hop) {
        // The location is a bare path, so it also has to be resolved against the URL that sent it.
        server.Serve(Format("/{0}", hop), {.status = 301, .headers = {{"Location", Format("/{0}", hop - 1)}}});
    }
    EXPECT_EQ(Fetch(server.Url("/10")), "end");

    HttpRequest tooMany(server.Url("/11"));
    tooMany.Wait();
    // The text names both ends of the chain, the URL asked for and the hop that was one too many.
    EXPECT_EQ(tooMany.ErrorText(),
              Format("{0} redirects to {1}, which is refused: no more than 10 redirects are followed",
                     server.Url("/11"), server.Url("/0")));
    EXPECT_TRUE(tooMany.IsRefused());
}

TEST(HttpRequest, ABodyStopsAtItsLargestSize) {
    const TempFolder folder;
    const std::string fileUrl = "file://" + folder.Write("large", std::string(100, 'x')).string();
    LoopbackHttpServer server;
    server.Serve("/endless", {.body = "spam", .delivery = Delivery::Endless});
    server.Serve("/announced", {.body = std::string(100, 'x')});
    // Without a length the excess shows only while the body arrives, whereas "/announced" tells
    // its 100 bytes at the start. Both must end in the same refusal, and so must a file on disk.
    server.Serve("/unannounced", {.body = std::string(100, 'x'), .delivery = Delivery::WithoutLength});

    for (const std::string& url :
         {server.Url("/endless"), server.Url("/announced"), server.Url("/unannounced"), fileUrl}) {
        // One byte less than the body, so that a limit that is off by one would show here or in
        // the last check, where 100 may pass.
        HttpRequest request(url, {.largestBody = 99});
        request.Wait();
        EXPECT_EQ(request.ErrorText(), url + " sends more than the 99 bytes that it may");
        EXPECT_TRUE(request.IsRefused()) << url;
        // A refused body is emptied, so nobody can go on with the bytes that came before the
        // limit.
        EXPECT_TRUE(request.Body().empty()) << url;
    }
    EXPECT_EQ(Fetch(server.Url("/announced"), {.largestBody = 100}), std::string(100, 'x'));
}

TEST(HttpRequest, AStalledTransferShowsItsProgressAndHoldsUpNoOther) {
    LoopbackHttpServer server;
    server.Serve("/stalled", {.body = "0123456789", .delivery = Delivery::Stalled});
    server.Serve("/plain", {.body = "body"});

    HttpRequest stalled(server.Url("/stalled"));
    // Requests are made in place and stay there, which a list grants as it grows.
    std::list<HttpRequest> others;
    for (int i = 0; i < 10; ++i) others.emplace_back(server.Url("/plain"));
    for (HttpRequest& other : others) {
        // Waits while the stalled transfer is still open, so a client that ran its transfers one
        // after another would hang here.
        other.Wait();
        EXPECT_EQ(AsText(other.Body()), "body");
    }

    while (stalled.Progress() == 0) ASSERT_FALSE(stalled.Poll());
    // The server stops halfway, and 5 of the 10 announced bytes give exactly 0.5.
    EXPECT_EQ(stalled.Progress(), 0.5F);
}

// Credentials are sent as an answer to a 401, and the echoed method, authorization and body show
// what the answer contained. A redirect may take them along on the same host but not to another
// one, even if that one asks for them.
TEST(HttpRequest, PostsAFormAndAnswersAChallengeOfItsOwnHostOnly) {
    const auto challenge = [](const LoopbackHttpServer::Request& request) -> LoopbackHttpServer::Reply {
        if (request.authorization.empty()) return {.status = 401, .headers = {{"WWW-Authenticate", "Basic"}}};
        return {.body = request.method + " " + request.authorization + " " + request.body};
    };
    LoopbackHttpServer server;
    server.Handle("/", challenge);
    LoopbackHttpServer elsewhere;
    elsewhere.Handle("/", challenge);
    // A 307 keeps the method and the body, so the form has to be sent again, while the 303 below
    // turns the request into a GET without a body.
    server.Serve("/again", {.status = 307, .headers = {{"Location", "/"}}});
    server.Serve("/seen", {.status = 303, .headers = {{"Location", "/"}}});
    // Both servers are on loopback and differ by port, so the port is part of what counts as the
    // same host.
    server.Serve("/elsewhere", {.status = 307, .headers = {{"Location", elsewhere.Url("/")}}});
    const HttpOptions options = {.form = HttpOptions::Form{{"a", "1&2"}, {"b", ""}}, .user = "u", .password = "p"};

    // In the first field %26 stands for the ampersand of the value, which would otherwise split it
    // in two.
    EXPECT_EQ(Fetch(server.Url("/"), options), "POST Basic dTpw a=1%262&b=");
    EXPECT_EQ(Fetch(server.Url("/again"), options), "POST Basic dTpw a=1%262&b=") << "posted again, to the same host";
    // The space at the end is the one before the body, which is empty.
    EXPECT_EQ(Fetch(server.Url("/seen"), options), "GET Basic dTpw ");
    // The other server's 401 goes unanswered, as the credentials are withheld, and so the fetch
    // fails.
    EXPECT_EQ(Fetch(server.Url("/elsewhere"), options), "failed");
    // Without a request to look at, the loop below would pass and prove nothing, so the redirect
    // must have been followed.
    ASSERT_FALSE(elsewhere.Requests().empty());
    for (const auto& request : elsewhere.Requests()) EXPECT_EQ(request.authorization, "") << "not for another host";
}

}  // namespace
