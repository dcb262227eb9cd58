/*
 * Finds scripts by name under the search paths, and lists the places tried when there is none.
 */
#include "platform/script/script_reader.h"

#include "platform/base/format.h"
#include "platform/os/files.h"
#include "platform/os/safe_path.h"

namespace engine {

std::optional<Bytes> ScriptReader::ReadFile(const std::string& fileName) {
    for (const auto& folder : m_SearchPaths) {
        // Folders are tried in the order they were added, and the first that has the file wins:
        // "a/b" and "a/b.lua" both look for "a/b.lua".
        const auto path = PathInside(folder, WithExtension(fileName));
        if (Files::Exists(path)) return Files::Read(path);
    }
    return std::nullopt;
}

std::string ScriptReader::FindFileError(const std::string& fileName) const {
    if (beZip) return Format("\n\tno file '{0}' in the script bundles", WithExtension(fileName));
    std::string places;
    // One line per folder, so the text is empty when there are no search paths.
    for (const auto& folder : m_SearchPaths) places += Format("\n\tno file '{0}'", folder / WithExtension(fileName));
    return places;
}

std::string ScriptReader::WithExtension(const std::string& fileName) {
    return fileName.ends_with(".lua") ? fileName : fileName + ".lua";
}

}  // namespace engine
