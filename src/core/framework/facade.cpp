/*
 * Keeps the managers by name and passes commands and messages on to the controller.
 * `InitFramework` has to run before the first command or message, since the controller pointer is
 * null until then. The `AddManager` template relies on `Adopt` to gather components that already
 * exist under one scene object.
 */
#include "core/framework/facade.h"

#include "core/framework/controller.h"

void Facade::InitFramework() {
    if (!m_controller) m_controller = &Controller::Instance();
}

void Facade::RegisterCommand(const std::string& commandName, CommandType commandType) {
    m_controller->RegisterCommand(commandName, std::move(commandType));
}

void Facade::RemoveCommand(const std::string& commandName) {
    m_controller->RemoveCommand(commandName);
}

bool Facade::HasCommand(const std::string& commandName) const {
    return m_controller->HasCommand(commandName);
}

void Facade::RegisterMultiCommand(const CommandType& commandType, const std::vector<std::string>& commandNames) {
    for (const std::string& name : commandNames) RegisterCommand(name, commandType);
}

void Facade::RemoveMultiCommand(const std::vector<std::string>& commandNames) {
    for (const std::string& name : commandNames) RemoveCommand(name);
}

void Facade::SendMessageCommand(const std::string& message, const engine::LuaValue& body) {
    // The message lives in this stack frame, so a receiver must not keep a reference to it after
    // its call.
    Message note(message, body);
    m_controller->ExecuteCommand(note);
}

Ref<GameObject> Facade::AppGameManager() {
    if (!m_GameManager) m_GameManager = GameObject::Find(kGameManagerObjectName);
    return m_GameManager;
}

void Facade::AddManager(const std::string& typeName, std::any manager) {
    m_Managers.try_emplace(typeName, std::move(manager));
}

void Facade::RemoveManager(const std::string& typeName) {
    // Takes the entry out before the component is destroyed, so the name is free by then. A
    // `shared_ptr` entry fails the cast below and is merely released.
    const auto entry = m_Managers.extract(typeName);
    if (!entry) return;
    if (const auto* component = std::any_cast<Ref<Component>>(&entry.mapped())) engine::Destroy(*component);
}

void Facade::Adopt(Component& manager) {
    Transform& home = AppGameManager()->transform();
    // A manager that sits on the managers' object itself is skipped, as a transform cannot be its
    // own parent.
    if (&manager.transform() != &home) manager.transform().SetParent(home);
}

Ref<Component> Facade::FindComponent(std::string_view typeName, engine::ObjectKind kind) const {
    const auto found = m_Managers.find(typeName);
    if (found == m_Managers.end()) return nullptr;
    const auto* component = std::any_cast<Ref<Component>>(&found->second);
    // A reference whose component is gone skips the class test and comes back as none, while an
    // entry that holds no `Ref<Component>` throws.
    if (!component || (*component && !kind.accepts(**component))) {
        throw Error("the manager {0} is no {1}", typeName, kind.GetName());
    }
    return *component;
}
