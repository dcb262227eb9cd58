#include "world/characters/pending_load.h"

#include "core/bundles/resource_manager.h"
#include "platform/base/scope_exit.h"

void PendingLoad::Start(const std::function<int()>& request) {
    const int thisStart = ++m_StartCount;
    m_IsPending = true;
    m_IsStarting = true;
    const engine::ScopeExit started([this] { m_IsStarting = false; });
    const int id = request();
    // An answer that came at once may have started the next load already.
    if (m_IsPending && thisStart == m_StartCount) m_Id = id;
}

void PendingLoad::Finish() {
    m_IsPending = false;
    m_Id = 0;
}

void PendingLoad::Withdraw() {
    if (m_Id != 0) OrvoFramework::ResourceManager::CloseCallBack(m_Id);
    Finish();
}
