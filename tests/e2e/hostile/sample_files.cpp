/*
 * Lists the sample's bundles, reads their entries into memory and opens them all, keyed by path.
 */
#include "e2e/hostile/sample_files.h"

#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/client/sample_game.h"

using namespace engine;

std::vector<std::filesystem::path> ListSampleBundles() {
    auto files = Files::ListRecursively(SampleGame::Package());
    // The extension may stand anywhere in the name, so "a.orvo3d.bak" would count too.
    std::erase_if(files, [](const auto& file) { return !Contains(file.filename().string(), ".orvo3d"); });
    return files;
}

std::vector<ZipEntry> ReadEntries(const std::filesystem::path& bundle) {
    const ZipReader archive(bundle);
    std::vector<ZipEntry> entries;
    for (size_t i = 0; i < archive.EntryCount(); ++i) entries.push_back({archive.EntryName(i), archive.Read(i)});
    return entries;
}

OpenSampleBundles::OpenSampleBundles() {
    // The path becomes a string key, the form in which furnishing.cpp looks it up.
    for (const auto& file : ListSampleBundles()) byFile[file] = AssetBundle::LoadFromFile(file);
}
