/*
 * Keeps text files under the data folder, addressed by a folder name and a file name. GetFilePath
 * turns the names into a path and makes sure that the file exists; GetContent and WriteContent
 * then take that path. DeleteFile goes by the names again, through the same CacheFile.
 */
#include "services/files/file_cache_manager.h"

#include "platform/base/single.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/os/safe_path.h"
#include "services/files/text_files.h"

using namespace engine;

namespace {

std::filesystem::path CacheFile(const std::string& folderName, const std::string& fileName) {
    // Folder "mail" and file "a" give "mail/a.txt"; with an empty folder name the file lies
    // directly in the data folder.
    return PathInside(TextFiles::FolderIn(Roots::Data(), folderName), fileName + ".txt");
}

}  // namespace

FileCacheManager& FileCacheManager::Instance() {
    return Single<FileCacheManager>();
}

std::string FileCacheManager::GetFilePath(const std::string& folderName, const std::string& fileName) const {
    return TextFiles::Ensure(CacheFile(folderName, fileName));
}

std::string FileCacheManager::GetContent(const std::string& filePath) const {
    return TextFiles::ReadWithoutLineBreaks(filePath);
}

void FileCacheManager::WriteContent(const std::string& filePath, const std::string& content) const {
    Files::WriteText(filePath, content);
}

void FileCacheManager::DeleteFile(const std::string& folderName, const std::string& fileName) const {
    Files::Delete(CacheFile(folderName, fileName));
}

void FileCacheManager::DeleteFolder(const std::string& folderName) const {
    // PathInside and not FolderIn, because FolderIn maps an empty name to the root, and the whole
    // data folder would go.
    const std::filesystem::path folder = PathInside(Roots::Data(), folderName);
    if (Files::FolderExists(folder)) Files::DeleteFolder(folder);
}

std::optional<std::vector<std::string>> FileCacheManager::GetChildFolders(const std::string& folderName) const {
    return TextFiles::ChildFolderNames(TextFiles::FolderIn(Roots::Data(), folderName));
}
