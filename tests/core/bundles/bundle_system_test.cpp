/*
 * A small game is written into a content folder, packed into bundles and started, so that tests
 * can load from it and release again. The constructor only writes files; a test may add or replace
 * some before PackAndStart packs them. The loading helpers turn callbacks into return values by
 * running the engine until no load is left.
 */
#include "core/bundles/bundle_system_test.h"

#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/render/textures/bitmap.h"
#include "platform/render/textures/sprite.h"

using namespace engine;

namespace {

Bytes SilentSound() {
    return {'R', 'I', 'F', 'F', 38, 0,  0, 0, 'W', 'A', 'V', 'E',  //
            'f', 'm', 't', ' ', 16, 0,  0, 0, 1,   0,   1,   0,    // one channel
            0,   32,  0,   0,   0,  64, 0, 0, 2,   0,   16,  0,    // 8192 Hz, 16 bits
            'd', 'a', 't', 'a', 2,  0,  0, 0, 0,   0};
}

}  // namespace

BundleSystemTest::BundleSystemTest() {
    Log::SetConsoleLevel(LogLevel::Error);  // every start reports the tables that this game does without
    WriteSettings("");
    // These tables have a header and no rows.
    for (const char* table : {"Head", "Skill", "UI", "Review"}) {
        content.Write(Format("tables/client/ABFileConfig{0}.json", table), R"([["id"]])");
    }
    // Row 3 names an image that is not written below, for tests of a missing sprite. Town nests
    // Hero, which nests Sword, so the three bundles depend on each other in a chain. The hint
    // exists in two languages, and the settings choose the English one.
    content
        .Write("tables/client/ABFileConfigIcon.json", R"([["id", "ab_name", "asset_name"],
            [1, "Icons", "coin"], [2, "Icons", "gem"], [3, "Icons", "lost"], [4, "shader", "noise"]])")
        .Write("tables/string@cn/Hint.json", R"("你好")")
        .Write("tables/string@en/Hint.json", R"("hello")")
        .Write("scripts/Main.lua", "-- main")
        .Write("scripts/Base/Game_C.lua", "-- game")
        .Write("bundles/weapons/Sword.template.json", "{}")
        .Write("bundles/heroes/Hero.template.json", R"({"children": [{"name": "Hand", "template": "Sword"}]})")
        .Write("bundles/town/Town.scene.json", R"({"objects": [{"name": "Guard", "template": "Hero"}]})");
    content.Write("bundles/se/Click.wav", SilentSound()).Write("bundles/theme/Theme.wav", SilentSound());
    for (const char* image : {"icons/coin", "icons/gem", "shader/noise"}) {
        content.Write(Format("bundles/{0}.png", image), Bitmap(2, 2).EncodePng());
    }
}

void BundleSystemTest::WriteSettings(const std::string& more) {
    // The text goes in just before the closing brace, which is why it has to begin with a comma.
    content.Write("resources/ClientConfig.client.json",
                  R"({"IncludeAssetBundle": true, "Languages": ["English"])" + more + "}");
}

bool BundleSystemTest::Start() {
    ResourceManager::GetInst()->LoadResource(nullptr);
    // The wait ends at once if the flag is still set from an earlier start, so a test that starts
    // again must clear it first.
    return RunUntil([] { return ResourceManager::GetInst()->ResourceLoadOk; }, 1);
}

void BundleSystemTest::PackAndStart() {
    content.Pack();
    // A failed ASSERT leaves only this helper, and the test goes on after the call.
    ASSERT_TRUE(Start());
}

void BundleSystemTest::FinishLoads() {
    ASSERT_TRUE(RunUntil([] { return !Module().IsLoadingAB(); }));
}

bool BundleSystemTest::IsOpen(std::string_view bundle) {
    // "a@en" gives the parts "a" and "en", while a plain name has one part and gets an empty
    // variant.
    const std::vector<std::string> parts = Split(bundle, '@');
    return Module().GetLoadedAssetBundle(BundleNames::Full(parts[0], parts.size() > 1 ? parts[1] : "")) != nullptr;
}

Ref<GameObject> BundleSystemTest::LoadTemplate(const std::string& name) {
    Ref<GameObject> answer;
    // The callback writes to a local variable, so the loads must be finished before the return.
    // The answer stays null if the load fails.
    ResourceManager::LoadPrefabAsync(name, [&](const Ref<GameObject>& prefab) { answer = prefab; });
    FinishLoads();
    return answer;
}

Ref<Sprite> BundleSystemTest::LoadIcon(int id) {
    Ref<Sprite> answer;
    Module().LoadSprite(UIConfigTypeEnum::Icon, id, [&](const Ref<Sprite>& sprite) { answer = sprite; });
    FinishLoads();
    return answer;
}

void BundleSystemTest::SwitchScene(double seconds) {
    // The clock moves first, so that the delayed removal finds its waiting time over.
    clock->Skip(seconds);
    Module().ReleaseDependenceOnChangeScene();
    Module().CheckDelayRemoveAB();
}
