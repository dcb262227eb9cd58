#pragma once

#include "platform/scene/common.h"

class AppFacade;
class IView;

namespace OrvoFramework {
class InputManager;
class LuaManager;
class ResourceManager;
class TimerManager;
}  // namespace OrvoFramework

/// A component that knows its way to the managers. Each is none while it is not registered.
class Base : public Component {
public:
    AppFacade& facade() const;
    Ref<OrvoFramework::LuaManager> GetLuaManager();
    Ref<OrvoFramework::ResourceManager> GetResManager();
    Ref<OrvoFramework::TimerManager> GetTimerManager();
    Ref<OrvoFramework::InputManager> GetInputManager();

protected:
    static void RegisterMessage(IView& view, const std::vector<std::string>& messages);
    static void RemoveMessage(IView& view, const std::vector<std::string>& messages);

private:
    template <class T>
    Ref<T> Cached(Ref<T>& cache, const char* name);

    Ref<OrvoFramework::LuaManager> m_LuaMgr;
    Ref<OrvoFramework::ResourceManager> m_ResMgr;
    Ref<OrvoFramework::TimerManager> m_TimerMgr;
    Ref<OrvoFramework::InputManager> m_InputMgr;
};
