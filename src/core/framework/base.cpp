/*
 * Gives components access to the facade's managers and to message subscription. Each getter looks
 * its manager up by name on first use and keeps it in the component; subscriptions go straight to
 * the `Controller`.
 */
#include "core/framework/base.h"

#include "core/bundles/resource_manager.h"
#include "core/framework/app_facade.h"
#include "core/framework/controller.h"
#include "core/framework/timer_manager.h"
#include "core/framework/view.h"
#include "core/input/input_manager.h"
#include "core/lua/lua_manager.h"

using namespace OrvoFramework;

const RegisterComponent<Base> kBaseType("Base");
const RegisterComponent<Manager> kManagerType("Manager");
const RegisterComponent<View> kViewType("View");

// An empty result is not remembered as an answer: if the manager is not registered yet, the next
// call asks again.
template <class T>
Ref<T> Base::Cached(Ref<T>& cache, const char* name) {
    if (!cache) cache = facade().GetManager<T>(name);
    return cache;
}

AppFacade& Base::facade() const {
    return AppFacade::Instance();
}

Ref<LuaManager> Base::GetLuaManager() {
    return Cached(m_LuaMgr, ManagerName::Lua);
}

Ref<ResourceManager> Base::GetResManager() {
    return Cached(m_ResMgr, ManagerName::Resource);
}

Ref<TimerManager> Base::GetTimerManager() {
    return Cached(m_TimerMgr, ManagerName::Timer);
}

Ref<InputManager> Base::GetInputManager() {
    return Cached(m_InputMgr, ManagerName::UserInput);
}

void Base::RegisterMessage(IView& view, const std::vector<std::string>& messages) {
    // An empty list stops here and does not reach the controller.
    if (!messages.empty()) Controller::Instance().RegisterViewCommand(view, messages);
}

void Base::RemoveMessage(IView& view, const std::vector<std::string>& messages) {
    if (!messages.empty()) Controller::Instance().RemoveViewCommand(view, messages);
}
