/*
 * Small helpers that resolve folders, create missing files, read text as one line and list
 * subfolders.
 */
#include "services/files/text_files.h"

#include "platform/os/files.h"
#include "platform/os/safe_path.h"

using namespace engine;

std::filesystem::path TextFiles::FolderIn(const std::filesystem::path& root, std::string_view name) {
    return name.empty() ? root : PathInside(root, name);
}

std::string TextFiles::Ensure(const std::filesystem::path& file) {
    // An existing file keeps its content.
    if (!Files::Exists(file)) Files::WriteText(file, "");
    return file.string();
}

std::string TextFiles::ReadWithoutLineBreaks(const std::filesystem::path& file) {
    std::string text = Files::ReadText(file);
    // Lines are joined without a separator: "a\r\nb" becomes "ab".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::optional<std::vector<std::string>> TextFiles::ChildFolderNames(const std::filesystem::path& folder) {
    // A missing folder gives no list, while an existing one without subfolders gives an empty
    // list, so callers can tell them apart.
    if (!Files::FolderExists(folder)) return std::nullopt;
    std::vector<std::string> names;
    for (const std::filesystem::path& child : Files::ListFolders(folder)) names.push_back(child.filename());
    return names;
}
