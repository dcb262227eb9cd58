/*
 * Loading is followed from start-up to release on the small packed game: names and masks of the
 * packed files, language variants, shared and failing loads, scenes, sprites, sounds and a full
 * reset. Most tests pack and start, request something, run until the loads are done and then look
 * at the answers, the open bundles and the logged errors. Each expected error is taken from the
 * log by its text.
 */
#include <mutex>

#include "core/bundles/assetbundle_des.h"
#include "core/bundles/bundle_system_test.h"
#include "core/bundles/xor_file_stream.h"
#include "platform/audio/audio_clip.h"
#include "platform/os/files.h"
#include "platform/render/textures/sprite.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Loading = BundleSystemTest;

TEST_F(Loading, StartUpLeavesScriptsAndTablesAtHandInTheChosenLanguage) {
    content.Pack();
    std::mutex mutex;
    std::vector<std::string> warnings;
    // The listener locks because a message may be logged from another thread.
    const LogListener listener([&](LogLevel level, std::string_view message) {
        const std::lock_guard lock(mutex);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    std::vector<std::string> calls;
    const auto start = [&](const char* caller) {
        ResourceManager::GetInst()->LoadResource([&calls, caller] { calls.push_back(caller); });
    };
    start("first");
    // A call during a running start is dropped, callback included.
    start("during the start");
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
    // Once started, the callback runs within the call itself: the list is compared with no step in
    // between.
    start("afterwards");

    EXPECT_THAT(calls, ElementsAre("first", "afterwards"));
    // A script is found with or without its ".lua" ending.
    EXPECT_EQ(ResourceManager::LoadLuaFile("Main.lua"), ToBytes("-- main"));
    EXPECT_EQ(ResourceManager::LoadLuaFile("Base/Game_C"), ToBytes("-- game"));
    EXPECT_EQ(ResourceManager::LoadLuaFile("Base/Absent"), std::nullopt);
    EXPECT_EQ(ResourceManager::LoadConfig("string/Hint"), "\"hello\"");
    EXPECT_TRUE(IsOpen("lua") && IsOpen("lua_64") && IsOpen("shader"));
    // The game has no tables in proto, normal or ui, which is no fault to warn of.
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("[PreloadOnStart]"))));

    // The synchronous load does not open a bundle, so without a load before it the answer is null
    // and an error is logged.
    EXPECT_FALSE(ResourceManager::LoadPrefabSync("Hero"));
    EXPECT_EQ(log.TakeErrors("must preload before use this method:heroes.orvo3d,Hero"), 1);
}

TEST_F(Loading, ShippedBundlesOpenThroughTheirNameMapAndMask) {
    const std::string renamed = R"(, "XORKey": 300, "DESKey": "namekey1")";
    const std::string encrypted = renamed + R"(, "FileDESEncryptorKey": "0123456789abcdefghijklmnopqrstuv",
        "FileDESEncryptorIV": "0123456789a=", "encrypABDESName": "m", "encryptFileListName": "l",
        "encryptFileListMD5Name": "d")";
    // The engine restarts in each round, so the second start cannot lean on what the first one
    // loaded. With the second settings the name map is no longer stored under its plain name.
    for (const std::string& settings : {renamed, encrypted}) {
        RestartEngine();
        WriteSettings(settings);
        PackAndStart();

        const auto folder = content.Package() / "Android";
        EXPECT_EQ(Files::Exists(folder / "ABDESNameDict.json"), settings == renamed);
        // The file is named by a salted hash. The plain bundle begins with "PK", and the mask on
        // its first byte is the low byte of the key, 300 - 256 = 44.
        EXPECT_EQ(Files::Read(folder / AssetbundleDES::SaltMD5("heroes.orvo3d", "namekey1")).at(0), 'P' ^ 44);
        EXPECT_TRUE(LoadTemplate("Hero")->transform().Find("Hand"));
    }
}

TEST_F(Loading, AMaskedBundleReadsPlainThroughItsStreamWhereverItSeeks) {
    WriteSettings(R"(, "XORKey": 300)");
    PackAndStart();
    const auto file = content.Package() / "Android" / "heroes.orvo3d";
    Bytes unmasked = Files::Read(file);
    // XOR changes the bytes in place, and applying the same key again gives back the plain
    // content.
    XORFileStream::XOR(unmasked, 300);
    const std::string plain = ToText(unmasked);
    ASSERT_TRUE(plain.starts_with("PK"));

    XORFileStream stream(file, 300);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), plain);
    stream.clear();
    stream.seekg(10);
    // Moving 5 on from 10 must reach 15, and the byte read there must be unmasked just as in a
    // read from the start.
    stream.seekg(5, std::ios::cur);
    EXPECT_EQ(stream.tellg(), 15);
    // get returns the byte as a value from 0 to 255, while a plain char may be negative, hence the
    // cast.
    EXPECT_EQ(stream.get(), static_cast<unsigned char>(plain[15]));
    stream.seekg(-1, std::ios::end);
    EXPECT_EQ(stream.get(), static_cast<unsigned char>(plain.back()));
    EXPECT_THROW(XORFileStream(file.parent_path() / "absent", 300), FileError);
}

TEST_F(Loading, TheConfigSlotBeatsTheLanguageForRequestsDependenciesAndReleases) {
    // Each variant's child carries the variant's name, so a loaded template shows which one was
    // chosen.
    for (const std::string variant : {"en", "main"}) {
        content.Write("bundles/a@" + variant + "/Flag.template.json",
                      R"({"children": [{"name": ")" + variant + "\"}]}");
    }
    content.Write("bundles/poles/Pole.template.json", R"({"template": "Flag"})");
    // The language alone would pick "en".
    Single<BundleHooks>().getConfigType = [] { return "main"; };
    PackAndStart();

    // Pole reaches Flag as a dependency and the next line asks for it directly, in capitals; both
    // must end at the same variant.
    EXPECT_TRUE(LoadTemplate("Pole")->transform().Find("main"));
    EXPECT_TRUE(LoadTemplate("FLAG")->transform().Find("main"));
    EXPECT_FALSE(IsOpen("a@en"));
    EXPECT_EQ(Module().RemapVariantName("UI_Main.orvo3d"), "ui_main.orvo3d");

    ResourceManager::ReleaseResource("Pole");
    ResourceManager::ReleaseResource("FLAG");
    // Both holders are released first: the pole's bundle, which depends on the variant, and the
    // direct request. The scene is then switched twice before the variant is expected to be
    // closed.
    SwitchScene();
    SwitchScene();
    EXPECT_FALSE(IsOpen("a@main"));
}

TEST_F(Loading, WithoutAFittingVariantTheFirstIsUsed) {
    content.Write("bundles/a@tw/x.txt", "").Write("bundles/a@th/x.txt", "");
    PackAndStart();

    // Neither variant is English. "th" is used although "tw" was asked for and written first,
    // because it sorts first.
    EXPECT_EQ(Module().RemapVariantName("a.orvo3d.tw"), "a.orvo3d.th");
    EXPECT_EQ(log.TakeErrors("no matching active variant: a.orvo3d.th"), 1);
}

TEST_F(Loading, RequestersShareOneLoadAndAFailingOneSkipsNoOther) {
    PackAndStart();
    std::vector<std::string> calls;
    // Three requests wait on the same bundle, and the first two throw from their callbacks. Each
    // error is logged, and the third request must still get its answer.
    Module().LoadAssetBundle("heroes.orvo3d", "clumsy", LoadedABType::UNLOAD_BY_DEPENDENCES,
                             [](LoadedAB&) { throw Error("on open"); });
    Module().LoadPrefabAsync("Hero", [](const Ref<GameObject>&) { throw Error("on load"); });
    Module().LoadPrefabAsync(
        "Hero", [&](const Ref<GameObject>& hero) { calls.push_back(hero->GetName()); }, "patient");
    // True means that loads are pending and the listener was kept; it runs after the last answer.
    // With nothing pending the call returns false, as the end of the test shows.
    EXPECT_TRUE(Module().CheckAndListenLoadFinish([&] { calls.push_back("finished"); }));
    FinishLoads();

    EXPECT_THAT(calls, ElementsAre("Hero", "finished"));
    EXPECT_TRUE(Module().GetLoadedAssetBundle("heroes.orvo3d")->HasReferrer("patient"));
    EXPECT_EQ(log.TakeErrors("[UpdateAssetBundleLoad] asset:heroes.orvo3d,error:on open"), 1);
    EXPECT_EQ(log.TakeErrors("on load"), 1);
    EXPECT_FALSE(Module().CheckAndListenLoadFinish(nullptr));
}

TEST_F(Loading, ABundleWhoseDependencyDoesNotOpenFailsAndHoldsNothing) {
    content.Write("bundles/shields/Shield.template.json", "{}")
        .Write("bundles/heroes/Knight.template.json", R"({"template": "Shield"})");
    PackAndStart();
    // The damage is done after the packing and the start, so it is met only when the scene's load
    // reaches this bundle.
    Files::WriteText(content.Package() / "Android/weapons.orvo3d", "damaged");

    Module().LoadSceneAsync("Town", [] { ADD_FAILURE() << "the scene cannot be loaded"; });
    FinishLoads();

    EXPECT_EQ(log.TakeErrors("weapons.orvo3d"), 2);
    // Town needs heroes and heroes needs weapons, so two bundles fail through a dependency.
    EXPECT_EQ(log.TakeErrors("a bundle that it depends on did not open"), 2);
    // Shields opens well, but the bundle that wanted it failed and keeps no hold on it, so one
    // scene switch closes it.
    EXPECT_TRUE(IsOpen("shields"));
    SwitchScene();
    EXPECT_FALSE(IsOpen("shields"));
}

TEST_F(Loading, ASceneLoadsFromItsBundleWhichIsUnloadedAtOnce) {
    PackAndStart();
    Module().LoadSceneAsync("Town", [] { Scenes().LoadScene("Town"); });
    FinishLoads();
    EXPECT_TRUE(GameObject::Find("Guard/Hand"));

    // The scene can no longer be loaded straight after this call, without a scene switch, while
    // the bundle it depends on stays open.
    Module().ReleaseResource("Town", "", false);
    EXPECT_FALSE(Scenes().CanLoad("Town"));
    EXPECT_TRUE(IsOpen("heroes"));
}

TEST_F(Loading, OneSpriteBringsAllOfItsBundleAndMissingOnesAreReported) {
    PackAndStart();
    EXPECT_EQ(LoadIcon(1)->GetName(), "coin");

    int answers = 0;
    // No frames run before the count, so the one answer must come within the call, from the
    // sprites that the first load brought.
    for (const int id : {2, 99})
        Module().LoadSprite(UIConfigTypeEnum::Icon, id, [&](const Ref<Sprite>&) { ++answers; });
    EXPECT_EQ(answers, 1) << "the second is cached, and a missing row is never answered";
    EXPECT_EQ(log.TakeErrors("`ABFileConfigIcon`中找不到`id`=99"), 1);

    // Row 3 exists but its image does not: this request is answered, with null, unlike the missing
    // row.
    EXPECT_FALSE(LoadIcon(3));
    EXPECT_EQ(log.TakeErrors("[LoadSprite] sprite load error:icons.orvo3d,lost"), 1);
}

TEST_F(Loading, EffectsAreResidentAndMusicComesFromABundleOfItsOwn) {
    PackAndStart();
    // The effect is there right after the start, with no load to wait for, and its name is matched
    // without regard to case.
    EXPECT_TRUE(Module().LoadSE("click"));

    Ref<AudioClip> theme;
    Module().LoadBGM("Theme", [&](const Ref<AudioClip>& clip) { theme = clip; });
    FinishLoads();
    EXPECT_EQ(theme->GetName(), "Theme");

    Module().ReleaseResource("Theme", "", false);
    SwitchScene();
    // The variable still holds its reference, but it reads as null once the clip has gone with its
    // bundle.
    EXPECT_FALSE(theme);
}

TEST_F(Loading, AFaultyUITableDoesNotStopTheStart) {
    // The packer refuses a whole number given twice, but takes texts that differ, which the client reads as one id.
    content.Write("tables/client/ABFileConfigSkill.json", R"([["id", "asset_name"], ["1", "a"], [" 1", "b"]])");
    PackAndStart();

    EXPECT_EQ(log.TakeErrors("解析client/ABFileConfigSkill出错"), 1);
    EXPECT_EQ(log.TakeErrors("the id 1 is there twice"), 1);
    // The other tables still work.
    EXPECT_TRUE(LoadIcon(1));
}

TEST_F(Loading, AResetDropsEverythingAndTheNextStartReadsChangedScripts) {
    PackAndStart();
    const Ref<GameObject> sword = LoadTemplate("Sword");
    // The load and the listener are left pending on purpose, and either one fails the test if it
    // runs after the reset.
    Module().LoadPrefabAsync("Hero", [](const Ref<GameObject>&) { ADD_FAILURE() << "a dropped load was answered"; });
    Module().CheckAndListenLoadFinish([] { ADD_FAILURE() << "a dropped listener ran"; });

    Module().AssetBundleModuleReset();
    ResourceManager::Reset();
    // The flag must be cleared by hand, or the wait in the next start would end before the changed
    // scripts are read.
    ResourceManager::GetInst()->ResourceLoadOk = false;
    EXPECT_FALSE(sword);
    EXPECT_FALSE(Module().IsLoadingAB());

    content.Write("scripts/Main.lua", "-- changed");
    PackAndStart();
    EXPECT_EQ(ResourceManager::LoadLuaFile("Main"), ToBytes("-- changed"));
    EXPECT_EQ(ResourceManager::LoadPrefabAsync("Hero", nullptr), 1);
}

TEST(BundleNameCipher, GivesHexOfBase64AndBack) {
    const std::string hex = AssetbundleDES::EncryptDES("ui/main.orvo3d", "namekey1");
    // The name has 14 bytes, which padding brings to 16, two blocks of 8. Base64 of 16 bytes ends
    // in "==", and "=" is 3d in hex.
    EXPECT_TRUE(hex.ends_with("3d3d")) << "two blocks end in ==";
    // The extra "f" is half a byte, which decoding drops, whereas a character that is no hex digit
    // throws.
    EXPECT_EQ(AssetbundleDES::DecryptDES(hex + "f", "namekey1"), "ui/main.orvo3d");
    EXPECT_THROW(AssetbundleDES::HexStringToString("4g"), FormatError);
}

}  // namespace
