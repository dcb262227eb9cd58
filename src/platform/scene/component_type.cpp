/*
 * Keeps the registry that finds component types by name or by C++ class. Each `ComponentType`
 * enters itself on construction, and the registry holds plain pointers, so a type must outlive
 * every lookup.
 */
#include "platform/scene/component_type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/base/error.h"

namespace engine {
namespace {

struct Registry {
    // `std::less<>` lets `Find` search with a `string_view` without building a string.
    std::map<std::string, const ComponentType*, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
};

Registry& Types() {
    // Built at first use, because types register during static initialisation, whose order across
    // source files is not fixed.
    static Registry registry;
    return registry;
}

}  // namespace

ComponentType::ComponentType(std::string name, ObjectKind kind, Component* (*create)(),
                             const FieldTable& (*getFields)())
    : m_Name(std::move(name)), m_Kind(kind), m_Create(create), m_GetFields(getFields) {
    // For a type defined at namespace scope, this exception ends the program at startup.
    if (!Types().byName.emplace(m_Name, this).second) throw Error("two component types are named {0}", m_Name);
    Types().byClass.emplace(*kind.type, this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto found = Types().byClass.find(type);
    return found == Types().byClass.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // Matches the exact class: an unregistered subclass of a registered one still throws.
    if (const ComponentType* type = Find(typeid(component))) return *type;
    throw Error("{0} on \"{1}\" is not a registered component", TypeName(typeid(component)), component.GetName());
}

std::unique_ptr<Component> ComponentType::Create() const {
    // The result is not attached yet, so its `m_GameObject` is null and `GetName` must wait.
    std::unique_ptr<Component> component(m_Create());
    if (!component) throw Error("{0} is abstract and cannot be added to an object", m_Name);
    return component;
}

}  // namespace engine
