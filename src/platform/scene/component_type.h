#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/fields/fields.h"

namespace engine {

/// A component class that content can name and `Instantiate` can copy.
class ComponentType {
public:
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    /// Null when there is none.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    /// Throws when the component's own class is not registered.
    static const ComponentType& Of(const Component& component);

    const std::string& GetName() const { return m_Name; }
    ObjectKind GetKind() const { return m_Kind; }
    const FieldTable& GetFields() const { return m_GetFields(); }
    /// Throws for an abstract class.
    std::unique_ptr<Component> Create() const;

protected:
    ComponentType(std::string name, ObjectKind kind, Component* (*create)(), const FieldTable& (*getFields)());

private:
    std::string m_Name;
    ObjectKind m_Kind;
    Component* (*m_Create)();
    const FieldTable& (*m_GetFields)();
};

/// Registers a component class. Define one in the class's source file:
///
///     const RegisterComponent<Door> kDoorType("Door");
template <class T>
class RegisterComponent : public ComponentType {
public:
    explicit RegisterComponent(std::string name)
        : ComponentType(std::move(name), ObjectKind::Of<T>(), &Make, &FieldsOf<T>) {}

private:
    static Component* Make() {
        if constexpr (std::is_default_constructible_v<T>) {
            return new T;
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine
