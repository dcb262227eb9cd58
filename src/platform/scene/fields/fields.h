#pragma once

#include "platform/scene/fields/field_value.h"

namespace engine {

/// What a class's `static void Describe(Fields<T>&)` fills. Loading, copying, animating by name and the packer's
/// checks all read the result. A subclass without a `Describe` has its base's fields; one with a `Describe` starts it
/// with `fields.Include<Base>()`.
template <class T>
class Fields : public FieldTable {
public:
    template <class Value, class Owner>
    Fields& Add(std::string_view name, Value Owner::*member) {
        AddField(new Member<Value>(name, member));
        return *this;
    }

    template <class Base>
    Fields& Include() {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Object, Base>, "a record lists all its fields");
        AddAll(FieldsOf<Base>());
        return *this;
    }

    /// Lets `SendMessage` and `MethodCall` reach a method that takes nothing or one text.
    template <class Function>
    Fields& Method(std::string_view name, Function method) {
        AddMethod(name, [method](FieldOwner owner, [[maybe_unused]] const std::string& argument) {
            if constexpr (std::is_invocable_v<Function, T&>) {
                std::invoke(method, owner.As<T>());
            } else {
                std::invoke(method, owner.As<T>(), argument);
            }
        });
        return *this;
    }

private:
    template <class Value>
    class Member final : public Field {
    public:
        Member(std::string_view name, Value T::*member) : Field(name, ErasedValue<Value>::kType), m_Member(member) {}

    private:
        void* Locate(FieldOwner owner) const override { return &(owner.As<T>().*m_Member); }

        Value T::*m_Member;
    };
};

/// The parameter's type tells which class, T or a base of it, the `Describe` belongs to.
template <class Described>
FieldTable BuildFieldTable(void (*describe)(Fields<Described>&)) {
    Fields<Described> fields;
    describe(fields);
    return fields;
}

template <class T>
const FieldTable& FieldsOf() {
    static const FieldTable table = BuildFieldTable(&T::Describe);
    return table;
}

}  // namespace engine
