/*
 * Writes the content of a small game into a temporary folder, packs it into a package and a
 * mirror, and compares download folders with that mirror. The constructor fills the content
 * folder, the chained setters add to it or replace files in it, and Pack makes from it the mirror
 * that the publishing and comparing methods work on. Content written after Pack does not reach the
 * mirror by itself. The version goes into scripts, tables, server lists and art, so two releases
 * differ in known places. Pack also keeps its key, with which later edits of the mirror are
 * signed.
 */
#include "support/launch/game_release.h"

#include <random>

#include "pack/mirror_signing.h"
#include "pack/packer.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "support/http/loopback_http_server.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets both how many chapter folders are written and the FOLDERS global that the Lua check counts
// to, so the two stay equal.
constexpr int kScriptFolders = 6;
constexpr size_t kDefaultArtSize = 200'000;
constexpr const char* kManifest = "Android";

// VERSION and FOLDERS are globals that Main.lua sets, so it must have run before OnInitOK. One
// chapter of another version is enough to log the mix and return before the normal line.
constexpr const char* kGameScript = R"(
    Game = { Clear = function() end }
    function Game.OnInitOK()
        for number = 1, FOLDERS do
            if require("Chapter" .. number .. ".Story") ~= VERSION then return Debug.Log("Running a mix") end
        end
        Debug.Log("Running " .. VERSION)
    end)";

// A missing file reads as empty text, so the comparisons below find it different from a file with
// content and need no check of their own.
std::string TextOf(const fs::path& file) {
    return Files::Exists(file) ? ToText(Files::Read(file)) : "";
}

Json ListIn(const fs::path& file) {
    return Files::Exists(file) ? ParseJson(TextOf(file), file.native()) : Json::object();
}

/// Bytes that do not compress, the same for the same seed.
std::string Noise(const std::string& seed, size_t bytes) {
    // std::hash promises equal results only within one run of the program, so the noise may change
    // between runs.
    std::mt19937 random(std::hash<std::string>()(seed));
    std::string noise(bytes, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    return noise;
}

}  // namespace

std::string GameRelease::PatchPath(std::string_view name) {
    return Format("/{0}/{1}", kPatchFolder, name);
}

// The body must use m_Version, since the parameter has been moved from. Nothing is packed yet:
// Package and Mirror are of use after Pack.
GameRelease::GameRelease(std::string version) : m_Version(std::move(version)) {
    for (const char* file : {"resources/Scenes_Launcher.scene.json", "mirror/package.json", "mirror/group.json",
                             "mirror/package_config.json", "mirror/product.json"}) {
        Write(file, Files::ReadText(fs::path(SAMPLE_CONTENT) / file));
    }
    Write("resources/Scenes_Login.scene.json", R"({"objects": []})");
    WriteScripts();
    Write("resources/ClientConfig.client.json",
          R"({"IncludeAssetBundle": true, "Languages": ["English", "Thai", "ChineseSimplified"]})");
    Write("package/PkgCustomCfg.json", "{}");
    Write("package/extra.json", "{}");
    WriteConfiguration("main");
    SetArtSize(kDefaultArtSize);
}

void GameRelease::WriteScripts() {
    RunAtStart("");
    Write("scripts/PreLoad.lua", "LuaHelper = OrvoFramework.LuaHelper");
    Write("scripts/Base/Game_C.lua", kGameScript);
    Write("scripts/Base/EventManager.lua", "EventManager = {}");
    for (int number = 1; number <= kScriptFolders; ++number) {
        Write(Format("scripts/Chapter{0}/Story.lua", number), Format("return '{0}'", m_Version));
    }
    Write("tables/client/client.json", Format(R"([["id", "version"], [1, "{0}"]])", m_Version));
}

void GameRelease::WriteConfiguration(std::string_view group) {
    Json servers = Json::parse(R"({"id": 1, "name": "Test", "version_min": "1.2.0", "logins": ["login:1"],
        "games": [{"id": 7, "name": "Seven", "state": 3, "urls": ["game:2"]}]})");
    // Together with version_min this makes the server list cover clients from 1.2.0 up to this
    // release.
    servers["version_max"] = m_Version;
    Write(Format("mirror/{0}/server_list.json", group), servers.dump());
    Write(Format("mirror/{0}/notice.json", group), "[]");
    Write(Format("mirror/{0}/debug.json", group), "{}");
    Write(Format("mirror/{0}/web_config.json", group), "{}");
}

GameRelease& GameRelease::AddGroup(std::string_view group) {
    const fs::path file = m_Folder / "content/mirror/group.json";
    Json groups = ParseJson(TextOf(file), file.native());
    // The size is read before the entry is added, so with one group present the new one gets id 2.
    groups.push_back({{"id", groups.size() + 1},
                      {"name", group},
                      {"version", "0.0"},
                      {"group", group},
                      {"channels", Json::array()}});
    Write("mirror/group.json", groups.dump());
    WriteConfiguration(group);
    return *this;
}

GameRelease& GameRelease::Write(std::string_view path, std::string_view text) {
    Files::WriteUnsynced(m_Folder / "content" / path, AsBytes(text));
    return *this;
}

// Replaces the whole of Main.lua, so a second call drops the chunk of the first. The chunk runs
// before VERSION and FOLDERS are set, and must not end in a return, which Lua allows only as the
// last statement of a block.
GameRelease& GameRelease::RunAtStart(std::string_view chunk) {
    const std::string main = Format("VERSION, FOLDERS = '{0}', {1}; function Main() end", m_Version, kScriptFolders);
    return Write("scripts/Main.lua", Format("{0}\n{1}", chunk, main));
}

GameRelease& GameRelease::SetArtSize(size_t bytes) {
    return Write("bundles/art/scenery/noise.bytes", Noise(m_Version, bytes));
}

GameRelease& GameRelease::AddArtBundles(int count, size_t bytes) {
    for (int number = 1; number <= count; ++number) {
        // The number is part of the seed, as in "1.3.0 2", so the bundles of one release differ
        // from each other as well.
        Write(Format("bundles/art/more{0}/noise.bytes", number),
              Noise(Format("{0} {1}", m_Version, number), bytes > 0 ? bytes : kDefaultArtSize));
    }
    return *this;
}

GameRelease& GameRelease::Pack(const SigningKey& key) {
    pack::Pack({m_Folder / "content"}, m_Folder.Path(), key);
    m_Key = key;
    return *this;
}

const SigningKey& GameRelease::TeamKey() {
    static const SigningKey key = SigningKey::Generate();
    return key;
}

std::string GameRelease::SignatureOf(std::string_view text, FileNames names, const SigningKey& key) {
    return FileSignature::Sign(AsBytes(text), std::move(names), key).ToText();
}

// Signs with TeamKey and not with m_Key, so the result does not fit a release that was packed with
// another key.
std::string GameRelease::SignatureOf(std::string_view text, std::string_view path) {
    return SignatureOf(text, FileNames::OfPath(path));
}

void GameRelease::Publish(std::string_view path, std::string_view text) const {
    // The text must be on disk before the next step, because the signer is given just the path.
    Files::WriteUnsynced(Mirror() / path, AsBytes(text));
    pack::SignMirrorFile(Mirror() / path, m_Key);
}

void GameRelease::EditFileList(const std::function<void(Json&)>& edit) const {
    Json list = ListIn(PatchFile("FileList.json"));
    edit(list);
    Files::WriteUnsynced(PatchFile("FileList.json"), AsBytes(list.dump()));
    // The digest is taken from the same dump that was written as the list. The signature follows
    // last, since SignFileList gets no text and works on the file in the mirror.
    Files::WriteUnsynced(PatchFile("FileList.json.md5"), AsBytes(Md5Text(AsBytes(list.dump())) + " \r\n"));
    SignFileList(m_Key);
}

void GameRelease::SignFileList(const SigningKey& key, std::string_view release) const {
    pack::SignFileIn(Mirror(), Format("{0}/FileList.json", kPatchFolder), release.empty() ? m_Version : release, key);
}

std::set<std::string> GameRelease::ChangedSince(const GameRelease& older) const {
    const Json list = ListIn(PatchFile("FileList.json"));
    std::set<std::string> names;
    for (const auto& [name, entry] : list.items()) {
        // Names come from this release's list, so a bundle that only the older one has is not
        // reported. A bundle that is new here is, as its older text reads as empty.
        if (name != kManifest && TextOf(PatchFile(name)) != TextOf(older.PatchFile(name))) names.insert(name);
    }
    return names;
}

std::set<std::string> GameRelease::RecordedIn(const fs::path& downloads) const {
    const Json list = ListIn(PatchFile("FileList.json"));
    const Json verified = ListIn(downloads / "FileList_verify.json");
    std::set<std::string> names;
    for (const auto& [name, entry] : verified.items()) {
        // An entry left from another release counts only if the bundle is unchanged, for then both
        // lists hold the same value.
        if (list.contains(name) && list[name] == entry) names.insert(name);
    }
    return names;
}

std::set<std::string> GameRelease::FindFaultsIn(const fs::path& downloads, const GameRelease& older) const {
    std::set<std::string> names = ChangedSince(older);
    names.insert({kManifest, "FileList.json", "FileList.json.md5", "FileList.json.sig"});
    // The set holds what the update should have brought; files equal to the mirror's drop out, and
    // the missing or different ones stay.
    std::erase_if(names, [&](const std::string& name) { return TextOf(downloads / name) == TextOf(PatchFile(name)); });
    if (!Contains(TextOf(downloads / "client.json"), m_Version)) names.insert("client.json");
    for (const fs::path& file : Files::ListRecursively(downloads)) {
        // A leftover file with a leading dot is a fault too, named without its folder.
        if (file.filename().native().starts_with('.')) names.insert(file.filename());
    }
    return names;
}

std::multiset<std::string> RequestedBundles(const LoopbackHttpServer& server, size_t since) {
    const std::string folder = Format("/{0}/", GameRelease::kPatchFolder);
    const std::vector<LoopbackHttpServer::Request> requests = server.Requests();
    std::multiset<std::string> names;
    // `since` may equal the number of requests, which gives an empty set, but must not exceed it.
    for (const auto& request : std::span(requests).subspan(since)) {
        // Cuts the folder off, so "/main/assets/Android/art/scenery.orvo3d" becomes
        // "art/scenery.orvo3d". The multiset keeps repeats, which shows a bundle that was fetched
        // twice.
        if (Contains(request.path, ".orvo3d")) names.insert(request.path.substr(folder.size()));
    }
    return names;
}
