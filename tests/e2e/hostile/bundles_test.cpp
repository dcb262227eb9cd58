/*
 * Damages the sample's bundles in two ways, loads the results in the booted client and puts to use
 * whatever still opens. A refused bundle is a fine outcome; the test is about the process getting
 * through. Each attempt is announced with Attempt::Begin before the damaged data is touched, so
 * that the supervisor can name it and time it separately.
 */
#include "e2e/hostile/hostile_test.h"
#include "e2e/hostile/mutator.h"
#include "e2e/hostile/sample_files.h"
#include "platform/assets/asset_bundle.h"
#include "platform/audio/audio_source.h"
#include "platform/os/files.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas/canvas.h"

using namespace engine;

namespace {

constexpr int kShards = 8;
constexpr int kRoundsPerBundle = 8;
constexpr int kFramesOfUse = 3;

/// Opens damaged copies of the sample's bundles in the running client, and uses whatever still loads.
class HostileBundles : public HostileTest, public testing::WithParamInterface<int> {
protected:
    void DamageBundle(const std::filesystem::path& file) {
        const std::vector<ZipEntry> entries = ReadEntries(file);
        for (int round = 0; round < kRoundsPerBundle; ++round) {
            const size_t victim = mutator.Below(entries.size());
            Attempt::Begin(Format("{0}, round {1}: the archive", file, round));
            // Damage to the raw archive mostly tests the reading of the container. The second
            // attempt damages the content of one entry and packs it anew, so that the damage gets
            // as far as the asset's own reader.
            Use(mutator.MutateBytes(Files::Read(file)), entries[victim].name);

            Attempt::Begin(Format("{0}, round {1}: {2}", file, round, entries[victim].name));
            // A fresh copy each round keeps the damage from piling up.
            std::vector<ZipEntry> damaged = entries;
            damaged[victim].content = mutator.MutateFile(damaged[victim].content);
            Use(WriteZip(damaged, 0), entries[victim].name);
        }
    }

    void Use(Bytes archive, const std::string& fileName) {
        const auto bundle = AssetBundle::LoadFromMemory(std::move(archive));
        if (!bundle) return;
        const auto stage = GameObject::Create("Stage");
        stage->AddComponent<Canvas>();
        // Assets go by the file name up to its first dot, so "Hero.prefab.json" would be looked up
        // as "Hero". A name without a dot is used whole.
        const std::string name = fileName.substr(0, fileName.find('.'));
        const bool isShown =
            bundle->HasScene(name) ? Scenes().LoadScene(name) != nullptr : PutToUse(bundle->LoadAsset(name), *stage);
        Step(kFramesOfUse);
        if (isShown) Draw();
        Destroy(stage);
        bundle->Unload(true);
    }

    /// Whether there is something to draw now.
    static bool PutToUse(const Ref<Object>& asset, GameObject& stage) {
        if (const auto clip = asset.As<AudioClip>()) {
            const auto source = stage.AddComponent<AudioSource>();
            source->SetClip(clip);
            source->Play();
        }
        const auto original = asset.As<GameObject>();
        // A sound is played but gives false, as there is nothing to draw.
        return original && Instantiate(*original, &stage.transform());
    }

    Mutator mutator{Seed()};
};

TEST_P(HostileBundles, DamageGivesAnErrorOrAnAsset) {
    Boot();
    const auto files = ListSampleBundles();
    const OpenSampleBundles sound;
    // Shard 3 takes files 3, 11, 19 and so on. Together the shards cover each file once, and one
    // that starts past the end does nothing.
    for (size_t i = GetParam(); i < files.size(); i += kShards) DamageBundle(files[i]);
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileBundles, testing::Range(0, kShards));

}  // namespace
