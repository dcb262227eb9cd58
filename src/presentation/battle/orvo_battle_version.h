#pragma once

#include <string>
#include <vector>

/// Lists a folder for the battle scripts.
class OrvoBattleVersion {
public:
    /// The full paths of the files directly inside. Throws when there is no such folder.
    static std::vector<std::string> GetPathFileList(const std::string& folder);
};
