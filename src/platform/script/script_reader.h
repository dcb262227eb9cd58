#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace engine {

/// Where a Lua state gets the scripts it loads by name. This one reads files under its search paths.
class ScriptReader {
public:
    virtual ~ScriptReader() = default;

    /// Called when the state closes.
    virtual void Dispose() { m_SearchPaths.clear(); }
    /// `fileName` is as the script gave it, with or without ".lua"; `require` has turned its dots into "/".
    virtual std::optional<Bytes> ReadFile(const std::string& fileName);
    /// Says where a missing script was looked for.
    virtual std::string FindFileError(const std::string& fileName) const;

    void AddSearchPath(std::filesystem::path folder) { m_SearchPaths.push_back(std::move(folder)); }

    /// The name of the file, with ".lua", as its author wrote it; errors and traces name the script so.
    static std::string WithExtension(const std::string& fileName);

    bool beZip = false;  // a derived reader takes the scripts from bundles

private:
    std::vector<std::filesystem::path> m_SearchPaths;
};

}  // namespace engine
