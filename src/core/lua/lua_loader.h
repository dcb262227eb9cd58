#pragma once

#include <map>
#include <memory>

#include "platform/script/script_reader.h"

namespace engine {
class AssetBundle;
}

namespace OrvoFramework {

/// Reads the scripts from their bundles, and refuses those that are meant for the servers.
class LuaLoader : public engine::ScriptReader {
public:
    LuaLoader();

    std::optional<engine::Bytes> ReadFile(const std::string& fileName) override;
    /// Also searches the script bundle of that name in the data folder, if there is one.
    void AddBundle(const std::string& bundleName);

    /// Whether the script bundles for 64-bit processes are the ones to read.
    static bool is64;

private:
    std::optional<engine::Bytes> ReadFromAddedBundle(const std::string& fileName) const;

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> m_AddedBundles;
};

}  // namespace OrvoFramework
