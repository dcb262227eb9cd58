/*
 * Times opening a bundle of a thousand small assets, reading one from its middle and closing it
 * again. The first case goes through AssetBundle; the second reads the same file with libzip
 * alone. Both pack their content before the loop, so packing is not timed.
 */
#include <benchmark/benchmark.h>
#include <zip.h>

#include "platform/assets/text_asset.h"
#include "platform/scene/engine.h"
#include "support/content/test_content.h"

namespace engine {
namespace {

constexpr int kAssetCount = 1000;
constexpr size_t kAssetSize = 1024;

std::filesystem::path PackManyAssets(TestContent& content) {
    for (int i = 0; i < kAssetCount; ++i)
        content.Write(Format("bundles/many/asset{0}.txt", i), std::string(kAssetSize, 'x'));
    return content.Pack().BundleFile("many.orvo3d");
}

void bundle_open(benchmark::State& state) {
    Engine engine(std::make_shared<VirtualClock>());
    TestContent content;
    const std::filesystem::path file = PackManyAssets(content);
    for (auto _ : state) {
        const auto bundle = AssetBundle::LoadFromFile(file);
        benchmark::DoNotOptimize(bundle->LoadAsset<TextAsset>("asset500.txt.bytes")->GetBytes().data());
        // Unloading belongs to the loop, so that the next iteration opens the file anew.
        bundle->Unload(true);
    }
}
BENCHMARK(bundle_open);

void bundle_open_baseline(benchmark::State& state) {
    Engine engine(std::make_shared<VirtualClock>());
    TestContent content;
    const std::filesystem::path file = PackManyAssets(content);
    char buffer[kAssetSize];
    for (auto _ : state) {
        zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
        zip_file_t* entry = zip_fopen(archive, "asset500.txt", 0);
        benchmark::DoNotOptimize(zip_fread(entry, buffer, sizeof buffer));
        zip_fclose(entry);
        // The archive was opened for reading, so it is closed without writing anything back.
        zip_discard(archive);
    }
}
BENCHMARK(bundle_open_baseline);

}  // namespace
}  // namespace engine
