/*
 * Prepares the launcher before any update work. On the component's first frame it touches the
 * package configuration and the UI manager, applies the stored language and resolution, and then
 * wakes the update object. The first pass in a process goes through the splash panel and a routine
 * that waits one frame; later passes wake the update object directly. `isFirst` is static, so that
 * choice outlives the component.
 */
#include "launch/screens/logo_manager.h"

#include "core/ui/panel_manager.h"
#include "core/ui/ui_manager.h"
#include "launch/launch_hooks.h"
#include "launch/package/package_custom_cfg_mgr.h"
#include "services/language/language_mgr.h"
#include "services/preferences/player_prefs_x.h"
#include "services/tables/config_row.h"

using namespace engine;

namespace {

const RegisterComponent<LogoManager> kLogoManagerType("LogoManager");

constexpr const char* kSettingsKey = "GameSetting";
constexpr const char* kSplashTemplate = "UIPrefab/UI_Logo_Panel";
constexpr int kDefaultGraphicLevel = 2;
/// Resolution tiers count down from here as graphics levels count up.
constexpr std::int64_t kLevelCount = 5;

void RestoreGameSetting() {
    Log::Info("===> LogoManager start PlayerPrefsX GameSetting {0}", PlayerPrefsX::HasKey(kSettingsKey));
    const Json stored = PlayerPrefsX::Get(kSettingsKey);
    // Anything but a string that holds a JSON object ends here, and language and resolution stay
    // as they were.
    if (!stored.is_string()) return;
    const std::string text = stored;
    Log::Info("===> LogoManager start GameSetting: {0}", text);
    // With exceptions turned off, broken text parses to a discarded value, which the object check
    // below turns away.
    const Json settings = Json::parse(text, nullptr, false);
    if (!settings.is_object()) return;

    if (settings.contains("LanguageType")) {
        const Json& language = settings["LanguageType"];
        // A value that is not a string is saved as an empty language, while a missing key leaves
        // the saved one alone.
        LanguageMgr::Instance().SetSavedLanguage(language.is_string() ? language.get<std::string>() : "");
    }
    const int level = ConfigRow::ToInt(settings.value("GraphicLevel", Json(kDefaultGraphicLevel)));
    Log::Info("===> LogoManager start lv: {0}", level);
    // The default level 2 gives tier 5 - 2 = 3, and level 4 gives tier 1.
    LaunchHooks::Get().SetResolutionLevel(static_cast<int>(kLevelCount - level));
}

}  // namespace

bool LogoManager::isFirst = true;
const ClassState LogoManager::kClassState(isFirst);

void LogoManager::OnFirstFrame() {
    PackageCustomSystem::PackageCustomCfgMgr::GetInst();
    UIManager::GetInst();
    RunGuarded(kSettingsKey, RestoreGameSetting);  // a damaged setting must not keep the game from starting
    // Reads and clears the flag in one step, so a return to the launcher takes the other branch.
    if (std::exchange(isFirst, false)) {
        ShowLogoPanel();
    } else {
        StartUpdate();
    }
}

void LogoManager::ShowLogoPanel() {
    OrvoFramework::PanelManager::CreatePanel(kSplashTemplate, nullptr, true);
    StartRoutine(StartUpdateAfterSplashIsDrawn());
}

Routine LogoManager::StartUpdateAfterSplashIsDrawn() {
    co_await NextFrame();
    StartUpdate();
}

void LogoManager::StartUpdate() {
    if (m_ResourceUpdate) m_ResourceUpdate->SetActive(true);
}
