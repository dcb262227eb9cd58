/*
 * Starts the client again and again on a temporary copy of the sample, with one file damaged each
 * time and restored afterwards. Each test chooses its victims by file name and supplies the
 * damage, while StartWithDamage runs the rounds. Both a client that becomes ready and one that
 * stops are accepted.
 */
#include "e2e/hostile/hostile_test.h"
#include "e2e/hostile/mutator.h"
#include "e2e/hostile/sample_files.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;

namespace {

constexpr double kStartUpSeconds = 10;
constexpr int kFramesAfterwards = 10;

/// Starts the client on a copy of the sample in which one file is damaged. It may get there or stop with a message.
class HostileStartUp : public HostileTest {
protected:
    void SetUp() override {
        HostileTest::SetUp();
        // A skip in the base method returns from that method only, so this one has to ask and
        // leave by itself.
        if (IsSkipped()) return;
        std::filesystem::copy(SampleGame::Package(), copy / "package", std::filesystem::copy_options::recursive);
        std::filesystem::copy(SampleGame::Mirror(), copy / "mirror", std::filesystem::copy_options::recursive);
        Roots::Set(copy / "package", std::filesystem::path(Roots::Data()));
    }

    /// `damage` is given each file of the copy whose name `isVictim` accepts, `rounds` times.
    void StartWithDamage(bool (*isVictim)(const std::string& name), int rounds,
                         const std::function<Bytes(const std::filesystem::path&)>& damage) {
        // The search covers package and mirror alike, so a file present in both is damaged in each
        // separately.
        auto victims = Files::ListRecursively(copy.Path());
        std::erase_if(victims, [&](const auto& file) { return !isVictim(file.filename()); });
        // Without victims the loop would do nothing and the test would pass.
        ASSERT_FALSE(victims.empty());
        for (const auto& file : victims) {
            const Bytes sound = Files::Read(file);
            for (int round = 0; round < rounds; ++round) {
                Attempt::Begin(Format("{0}, round {1}", file, round));
                Files::WriteUnsynced(file, damage(file));
                Start();
                // `damage` reads the file from disk, so without this the damage would pile up over
                // the rounds and stay while the next victim is tried.
                Files::WriteUnsynced(file, sound);
            }
        }
    }

    void Start() {
        StartAfresh();
        const std::string mirror = "file://" + (copy / "mirror/").string();
        if (!RunGuarded("Starting", [&] { ClientApp::Start({mirror}); })) return;
        // Not being ready in time is no failure. A ready client runs some more frames, so that it
        // also uses what it has loaded.
        if (RunUntil(ClientApp::IsReady, kStartUpSeconds)) Step(kFramesAfterwards);
    }

    Bytes DamageJsonInside(const std::filesystem::path& bundle) {
        std::vector<ZipEntry> entries = ReadEntries(bundle);
        for (ZipEntry& entry : entries) {
            // Each entry has its own draw, so a bundle with two JSON entries stays unchanged about
            // one time in four.
            if (entry.name.ends_with(".json") && mutator.Below(2) == 0)
                entry.content = mutator.MutateFile(entry.content);
        }
        // Packing anew keeps the damage inside the entries, so that it gets past the opening of
        // the archive.
        return WriteZip(entries, 0);
    }

    TempFolder copy;
    Mutator mutator{Seed()};
};

TEST_F(HostileStartUp, DamagedConfigurationFiles) {
    // `isVictim` is a plain function pointer, so a lambda passed for it must capture nothing.
    const auto isConfiguration = [](const std::string& name) { return name.ends_with(".json"); };
    StartWithDamage(isConfiguration, 4, [&](const auto& file) { return mutator.MutateFile(Files::Read(file)); });
}

TEST_F(HostileStartUp, DamagedTables) {
    const auto holdsTables = [](const std::string& name) { return name.starts_with("lua_config_"); };
    StartWithDamage(holdsTables, 3, [&](const auto& file) { return DamageJsonInside(file); });
}

TEST_F(HostileStartUp, DamagedSettingsLauncherAndManifest) {
    const auto isReadFirst = [](const std::string& name) { return name == "resources.pack" || name == "Android"; };
    StartWithDamage(isReadFirst, 6, [&](const auto& file) { return DamageJsonInside(file); });
}

}  // namespace
