#pragma once

#include <optional>
#include <string>
#include <vector>

/// Text files that scripts keep in the writable data folder. A name that leaves that folder is refused.
class FileCacheManager {
public:
    static FileCacheManager& Instance();

    /// Creates the folder and an empty file when they are absent.
    std::string GetFilePath(const std::string& folderName, const std::string& fileName) const;
    /// Without its line breaks.
    std::string GetContent(const std::string& filePath) const;
    void WriteContent(const std::string& filePath, const std::string& content) const;

    void DeleteFile(const std::string& folderName, const std::string& fileName) const;
    /// With all it holds. The data folder itself is refused.
    void DeleteFolder(const std::string& folderName) const;
    std::optional<std::vector<std::string>> GetChildFolders(const std::string& folderName) const;
};
