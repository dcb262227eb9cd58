/*
 * Runs the screen that hides a scene switch, as routines: Start ends once the panel exists or the
 * fade-in is over, and Complete takes the same kind of screen down. The panel may arrive later
 * than it was asked for, so two static fields tell whether it is there and whether it is still
 * wanted. Start and Complete must be given the same type, or the wrong screen is removed.
 */
#include "world/scenes/switching/loading_manager.h"

#include "core/ui/overlays/ui_fade_in_out_manager.h"
#include "core/ui/overlays/ui_message_box_manager.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_manager.h"
#include "platform/scene/scene_manager.h"

using namespace engine;
using OrvoFramework::PanelManager;

namespace {

constexpr const char* LOADING_SCENENAME = "Loading";

/// Runs `FadeIn` or `FadeOut` to its end.
Routine RunFade(decltype(&UI_FadeInOut_Manager::FadeIn) fade, float duration) {
    const auto isDone = std::make_shared<bool>(false);  // the fade may outlive this routine
    std::invoke(fade, UI_FadeInOut_Manager::GetInst(), duration, nullptr, [isDone] { *isDone = true; });
    co_await WaitUntil([&] { return *isDone; });
}

void CloseFade() {
    if (UI_FadeInOut_Manager::IsExist()) UI_FadeInOut_Manager::GetInst()->CloseUI();
}

}  // namespace

void ActivateEmptyScene(const std::string& name) {
    const Ref<Scene> existing = Scenes().GetSceneByName(name);
    Scenes().SetActiveScene(existing ? *existing : *Scenes().CreateScene(name));
}

Ref<GameObject> LoadingManager::uLoadingObject;
bool LoadingManager::m_IsPanelWanted = false;
const ClassState LoadingManager::kClassState(uLoadingObject, m_IsPanelWanted);

Routine LoadingManager::Start(DisplayLoadingType LoadingType, float FadeDuration) {
    if (LoadingType == DisplayLoadingType::Fade) {
        // Abort leaves a fade up, so one from an earlier switch may still be there.
        CloseFade();
        co_await RunFade(&UI_FadeInOut_Manager::FadeIn, FadeDuration);
        co_return;
    }
    ActivateEmptyScene(LOADING_SCENENAME);
    UI_MessageBox_Manager::GetInst()->CloseUI();
    // A panel that is still up is used again.
    if (!uLoadingObject) co_await OpenPanel();
}

Routine LoadingManager::OpenPanel() {
    m_IsPanelWanted = true;
    PanelManager::CreatePanel("UI_Loading_Panel", [](const Ref<GameObject>& panel) {
        // Stored before the test, since Abort closes what this field holds.
        uLoadingObject = panel;
        if (!m_IsPanelWanted) Abort();
    });
    co_await WaitUntil([] { return static_cast<bool>(uLoadingObject); });
}

Routine LoadingManager::Complete(DisplayLoadingType LoadingType, float FadeDuration) {
    if (LoadingType == DisplayLoadingType::Fade) {
        co_await RunFade(&UI_FadeInOut_Manager::FadeOut, FadeDuration);
        CloseFade();
        co_return;
    }
    Scenes().UnloadScene(LOADING_SCENENAME);
    Abort();
    UIManager::Reset();
}

void LoadingManager::Abort() {
    m_IsPanelWanted = false;
    // The field is emptied first, so a second call closes nothing and the next Start opens a new
    // panel.
    if (const auto panel = std::exchange(uLoadingObject, nullptr)) PanelManager::ClosePanelUI(panel);
}
