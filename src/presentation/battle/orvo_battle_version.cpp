/*
 * Checks that a folder exists, then lists it by its absolute path, so that a relative one still
 * gives full paths.
 */
#include "presentation/battle/orvo_battle_version.h"

#include "platform/base/error.h"
#include "platform/os/files.h"

using namespace engine;

std::vector<std::string> OrvoBattleVersion::GetPathFileList(const std::string& folder) {
    if (!Files::FolderExists(folder)) throw Error("there is no folder {0}", folder);
    const auto files = Files::List(std::filesystem::absolute(folder));
    return {files.begin(), files.end()};
}
