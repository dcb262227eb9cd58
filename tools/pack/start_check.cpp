/*
 * Stops the packing of a whole game that lacks its launcher scene or main script. It looks only at
 * the names of listed files and reads none, so it can run before anything is loaded. Both lookups
 * are made before the throw, so one message names all that is missing.
 */
#include "pack/start_check.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/strings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace pack {
namespace {

// What the client opens first: the scene among the packaged resources, and the script of the bundle "lua".
constexpr std::string_view kLauncherSceneFile = "scenes_launcher.scene.json";
constexpr std::string_view kScriptBundle = "lua";
constexpr std::string_view kMainScript = "main.lua";

// The name must be given in lower case, as only the file's side is lowered. Folders are ignored:
// "a/Main.lua" matches "main.lua".
bool HoldsFileNamed(const SourceBundle& bundle, std::string_view lowerName) {
    return std::ranges::any_of(bundle.ListFiles(), [&](const std::string& path) {
        return ToLower(fs::path(path).filename().native()) == lowerName;
    });
}

bool HasMainScript(const Content& content) {
    // One variant with the script is enough here; CheckVariants later tells of variants that lack
    // what another has.
    const std::vector<SourceBundle*> scripts = content.GetVariants(kScriptBundle);
    return std::ranges::any_of(scripts,
                               [](const SourceBundle* bundle) { return HoldsFileNamed(*bundle, kMainScript); });
}

}  // namespace

void CheckStartingFiles(Content& content, const ContentFolders& folders) {
    std::vector<std::string> missing;
    if (!HoldsFileNamed(content.GetPackaged(), kLauncherSceneFile))
        missing.emplace_back("launcher scene (resources/Scenes_Launcher.scene.json)");
    if (!HasMainScript(content)) missing.emplace_back("scripts/Main.lua");
    if (missing.empty()) return;

    // The content folders, named in the message as they were given: "a and b have no
    // scripts/Main.lua".
    std::vector<std::string> names;
    for (const fs::path& folder : folders) names.push_back(folder);
    throw ContentError(
        "{0} {1} no {2}, which the client needs to start; lay the folder over sample/content, as in: orvo-pack "
        "sample/content build/release/sample_art {3} out",
        Join(names, " and "), names.size() == 1 ? "has" : "have", Join(missing, " and no "), Join(names, " "));
}

}  // namespace pack
