#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh folder that is removed, with all it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view relative) const { return m_Path / relative; }

    /// Creates the folders on the way, and returns the file's path.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view relative) const;

private:
    std::filesystem::path m_Path;
};
