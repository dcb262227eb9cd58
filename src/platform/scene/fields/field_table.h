#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/fields/field_reader.h"

namespace engine {

/// From each object and component of an original to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How to read, copy and animate the values of one type.
struct ValueType {
    void (*read)(void* value, const FieldReader& reader);
    void (*copy)(void* target, const void* source, const CopyMap& copies);
    int numberCount;  // 0 for a type that is not made of numbers
    float (*getNumber)(const void* value, int index);
    void (*setNumber)(void* value, int index, float number);
};

/// What a field belongs to: an `Object` of any class, or a plain record.
class FieldOwner {
public:
    template <class T>
    FieldOwner(const T& owner) {
        using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        m_Address = const_cast<Stored*>(static_cast<const Stored*>(&owner));
    }

    template <class T>
    T& As() const {
        using Stored = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
        return static_cast<T&>(*static_cast<Stored*>(m_Address));
    }

private:
    void* m_Address;
};

/// One authored field of a class.
class Field {
public:
    Field(std::string_view name, const ValueType& type) : m_Name(name), m_Type(type) {}
    virtual ~Field() = default;

    const std::string& GetName() const { return m_Name; }
    void Read(FieldOwner owner, const FieldReader& reader) const { m_Type.read(Locate(owner), reader); }
    void Copy(FieldOwner target, FieldOwner source, const CopyMap& copies) const;

    /// For clips and tweens: 1 for a number or a flag, 2 to 4 for a vector, a rotation or a colour, else 0. After
    /// writing to a component, call its `OnFieldsChanged`. An index outside the count throws.
    int GetNumberCount() const { return m_Type.numberCount; }
    float GetNumber(FieldOwner owner, int index) const;
    void SetNumber(FieldOwner owner, int index, float number) const;

private:
    virtual void* Locate(FieldOwner owner) const = 0;
    void CheckIndex(int index) const;

    std::string m_Name;
    const ValueType& m_Type;
};

/// The authored fields of a class, and the methods that content and messages can call by name.
class FieldTable {
public:
    using NamedMethod = std::function<void(FieldOwner owner, const std::string& argument)>;

    /// Null when there is none.
    const Field* Find(std::string_view name) const;
    const NamedMethod* FindMethod(std::string_view name) const;

    /// Sets the fields that a JSON object names. Any other key is an error, unless it is among `ignoredKeys`.
    void Read(FieldOwner owner, const FieldReader& reader,
              std::initializer_list<std::string_view> ignoredKeys = {}) const;
    void Copy(FieldOwner target, FieldOwner source, const CopyMap& copies = {}) const;

protected:
    void AddField(const Field* field);
    void AddMethod(std::string_view name, NamedMethod method);
    void AddAll(const FieldTable& other);

private:
    std::vector<std::shared_ptr<const Field>> m_Fields;
    std::vector<std::pair<std::string, NamedMethod>> m_Methods;
};

}  // namespace engine
