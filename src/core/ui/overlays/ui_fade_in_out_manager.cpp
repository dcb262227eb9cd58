/*
 * Hands fade requests to a panel that loads asynchronously. FadeIn and FadeOut both become a
 * Request, which waits in m_HeldRequest until Init's callback has stored the panel, and from then
 * on runs at once. The static m_instance decides whether a loaded panel still has a manager to go
 * to.
 */
#include "core/ui/overlays/ui_fade_in_out_manager.h"

#include "core/ui/panel_manager.h"

using namespace engine;
using OrvoFramework::PanelManager;

std::shared_ptr<UI_FadeInOut_Manager> UI_FadeInOut_Manager::m_instance;
const ClassState UI_FadeInOut_Manager::kClassState(m_instance);

std::shared_ptr<UI_FadeInOut_Manager> UI_FadeInOut_Manager::GetInst() {
    if (m_instance) return m_instance;
    const auto manager = std::make_shared<UI_FadeInOut_Manager>();
    m_instance = manager;
    manager->Init();
    return manager;
}

void UI_FadeInOut_Manager::Init() {
    PanelManager::CreatePanel("UI_FadeInOut_Panel", [asker = weak_from_this()](const Ref<GameObject>& panel) {
        // The null test is needed because a dropped manager's expired asker locks to null too, and
        // two nulls would compare equal.
        const bool isDropped = !m_instance || m_instance != asker.lock();
        if (isDropped) return PanelManager::ClosePanelUI(panel);
        m_instance->m_UI_FadeInOut = panel->GetOrAddComponent<UI_FadeInOut_Update>();
        m_instance->RunHeldRequest();
    });
}

void UI_FadeInOut_Manager::FadeIn(float _fFadeTime, LuaFunction _kluaFunc, Action<> _kAction) {
    Submit({&UI_FadeInOut_Update::FadeIn, _fFadeTime, std::move(_kluaFunc), std::move(_kAction)});
}

void UI_FadeInOut_Manager::FadeOut(float _fFadeTime, LuaFunction _kluaFunc, Action<> _kAction) {
    Submit({&UI_FadeInOut_Update::FadeOut, _fFadeTime, std::move(_kluaFunc), std::move(_kAction)});
}

void UI_FadeInOut_Manager::Submit(Request request) {
    // A second request before the load replaces the first, whose callbacks then never run.
    m_HeldRequest = std::move(request);
    if (m_UI_FadeInOut) RunHeldRequest();
}

void UI_FadeInOut_Manager::RunHeldRequest() {
    const std::optional<Request> request = std::exchange(m_HeldRequest, std::nullopt);
    if (request) std::invoke(request->fade, *m_UI_FadeInOut, request->time, request->m_kLuaFunc, request->m_kAction);
}

void UI_FadeInOut_Manager::CloseUI() {
    m_HeldRequest.reset();
    if (const auto panel = std::exchange(m_UI_FadeInOut, nullptr)) panel->CloseUI();
    // Last, since this may free the manager; the test keeps an old manager from dropping a newer
    // one.
    if (m_instance.get() == this) m_instance = nullptr;
}
