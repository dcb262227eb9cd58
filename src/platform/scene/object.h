#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/ref.h"

namespace engine {

class Component;

/// The base of all that `Ref` can point to: scenes, scene objects, components and assets. The engine owns them. A
/// destroyed one keeps its memory until the frame's end, so it may be destroyed inside its own call.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique within the process, and never 0.
    int GetInstanceID() const { return m_InstanceID; }
    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string name) = 0;

    bool IsDestroyed() const { return m_Self.GetObject() == nullptr; }
    /// Whether any `Ref` points here.
    bool IsReferenced() const { return m_Self.m_Anchor->holders > 1; }

    /// Objects that are not destroyed, to find leaks with.
    static int LiveCount();

protected:
    Object();

    /// Ends the object: its handles turn false, and its memory goes at the frame's end.
    void Bury();
    /// Makes every handle to `other`, and its instance id, mean this object.
    void TakeIdentityOf(Object& other);

private:
    friend class RefBase;
    friend void DestroyImmediate(const Ref<Object>& object);

    /// Runs whatever the end of this kind of object takes, and then `Bury`. May be re-entered.
    virtual void Dispose() = 0;

    RefBase m_Self;
    int m_InstanceID;
};

/// Destroys at the end of the frame, or of the first frame `delay` seconds of game time from now. None is allowed.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyImmediate(const Ref<Object>& object);

/// A class's name as the source has it, without the engine's namespace.
std::string TypeName(const std::type_info& type);

/// A class of objects, as a value.
struct ObjectKind {
    template <class T>
    static ObjectKind Of() {
        const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        return {&typeid(T), accepts, std::is_base_of_v<Component, T>};
    }

    std::string GetName() const { return TypeName(*type); }

    const std::type_info* type;
    bool (*accepts)(const Object& object);  // also its subclasses
    bool isComponent = false;
};

}  // namespace engine
