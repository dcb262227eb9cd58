#include "support/engine/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/error.h"

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvo-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw engine::Error("cannot create {0}", pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view relative, std::string_view content) const {
    const std::filesystem::path path = m_Path / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string TempFolder::Read(std::string_view relative) const {
    std::ostringstream content;
    content << std::ifstream(m_Path / relative, std::ios::binary).rdbuf();
    return content.str();
}
