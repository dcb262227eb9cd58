#pragma once

#include <any>
#include <map>

#include "core/framework/command.h"
#include "platform/scene/common.h"
#include "platform/script/lua_value.h"

class IController;

/// The table of managers by name, and the way to the command dispatcher.
class Facade {
public:
    static constexpr const char* kGameManagerObjectName = "GameManager";

    virtual ~Facade() = default;

    virtual void RegisterCommand(const std::string& commandName, CommandType commandType);
    virtual void RemoveCommand(const std::string& commandName);
    virtual bool HasCommand(const std::string& commandName) const;
    void RegisterMultiCommand(const CommandType& commandType, const std::vector<std::string>& commandNames);
    void RemoveMultiCommand(const std::vector<std::string>& commandNames);
    void SendMessageCommand(const std::string& message, const engine::LuaValue& body = {});

    /// The object that carries the managers.
    Ref<GameObject> AppGameManager();

    /// The manager of that name. When there is none, an active T is moved under the managers' object and registered,
    /// or else a new one is added to it.
    template <class T>
    Ref<T> AddManager(const std::string& typeName) {
        if (!m_Managers.contains(typeName)) {
            const Ref<T> existing = GameObject::FindObjectOfType<T>();
            if (existing) Adopt(*existing);
            const Ref<Component> manager = existing ? existing : AppGameManager()->AddComponent<T>();
            AddManager(typeName, manager);
        }
        return GetManager<T>(typeName);
    }
    /// Stores a `Ref<Component>`, or a `shared_ptr` to anything else. A name that is taken keeps its manager.
    void AddManager(const std::string& typeName, std::any manager);

    /// A `Ref` to a component, a `shared_ptr` to anything else. None for an unknown name; throws for another class.
    template <class T>
    auto GetManager(std::string_view typeName) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return FindComponent(typeName, engine::ObjectKind::Of<T>()).template As<T>();
        } else {
            const auto found = m_Managers.find(typeName);
            return found == m_Managers.end() ? nullptr : std::any_cast<std::shared_ptr<T>>(found->second);
        }
    }
    /// Also destroys a component.
    void RemoveManager(const std::string& typeName);

protected:
    Facade() = default;
    /// The most derived constructor calls it.
    virtual void InitFramework();

private:
    void Adopt(Component& manager);
    Ref<Component> FindComponent(std::string_view typeName, engine::ObjectKind kind) const;

    IController* m_controller = nullptr;
    Ref<GameObject> m_GameManager;
    std::map<std::string, std::any, std::less<>> m_Managers;
};
