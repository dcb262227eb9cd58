/*
 * Builds a patch folder, packs it together with the sample's own content and serves the result
 * from a mirror. The packed server list names the URLs of the login and game servers in this
 * process, so those must exist before the packing starts.
 */
#include "support/tour/patched_servers.h"

#include <random>

#include "pack/packer.h"
#include "platform/base/json.h"
#include "platform/os/files.h"
#include "platform/scene/engine.h"
#include "support/client/sample_game.h"

using namespace engine;

namespace {

constexpr const char* kLinkKey = "sample01";
constexpr const char* kServerList = "mirror/main/server_list.json";
constexpr int kAnyPort = 0;

// The client asks the player before it downloads a mebibyte or more.
constexpr int kBallastBundles = 24;
// 24 bundles of 100,000 bytes make 2,400,000, well over the 1,048,576 of a mebibyte, and noise
// keeps that size when packed.
constexpr size_t kBallastBytes = 100'000;

/// Bytes that do not compress.
std::string Noise(int seed) {
    // The seed is the bundle's number, so the bundles differ from each other but are the same in
    // each run.
    std::mt19937 random(seed);
    std::string noise(kBallastBytes, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    return noise;
}

}  // namespace

// PackPatch runs while the members are being built: it needs m_Folder and m_Servers, which are
// declared before m_Mirror for that reason.
PatchedServers::PatchedServers() : m_Servers(kLinkKey), m_Mirror(PackPatch(), kAnyPort) {}

std::filesystem::path PatchedServers::PackPatch() const {
    m_Folder.Write("patch/tables/client/client.json", Format(R"([["id", "version"], [1, "{0}"]])", kVersion));
    m_Folder.Write(Format("patch/{0}", kServerList), ServerList());
    for (int number = 1; number <= kBallastBundles; ++number) {
        m_Folder.Write(Format("patch/bundles/ballast/part{0}/noise.bytes", number), Noise(number));
    }

    const Engine engine(std::make_shared<VirtualClock>());
    pack::Pack({SAMPLE_CONTENT, SAMPLE_ART, m_Folder / "patch"}, m_Folder.Path(), SampleGame::SigningKey());
    return m_Folder / "mirror";
}

std::string PatchedServers::ServerList() const {
    Json list = ParseJson(Files::ReadText(std::filesystem::path(SAMPLE_CONTENT) / kServerList), kServerList);
    list["version_max"] = kVersion;
    list["logins"] = Json::array({m_Servers.login.GetUrl()});
    for (Json& zone : list["games"]) zone["urls"] = Json::array({m_Servers.game.GetUrl()});
    return list.dump();
}
