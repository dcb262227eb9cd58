#pragma once

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "support/content/test_content.h"
#include "support/script/script_test.h"

/// A small packed game. The template "Hero" in the bundle "heroes" nests "Sword" from "weapons", and the sprite with
/// the icon id 1 is in "icons".
class BundleSystemTest : public ScriptTest {
protected:
    using ResourceManager = OrvoFramework::ResourceManager;

    BundleSystemTest();

    /// `more` is further members of the settings, each after a comma.
    void WriteSettings(const std::string& more);
    /// Starts the bundle system on what is packed, and says whether it came up.
    bool Start();
    void PackAndStart();
    void FinishLoads();

    static AssetBundleModule& Module() { return *AssetBundleModule::GetInst(); }
    /// "name" or "name@variant".
    static bool IsOpen(std::string_view bundle);
    Ref<GameObject> LoadTemplate(const std::string& name);
    Ref<engine::Sprite> LoadIcon(int id);
    /// What a scene switch that cleans up does, that many real seconds from now.
    void SwitchScene(double seconds = AssetBundleModule::DelayRemoveTime);

    TestContent content;
};
