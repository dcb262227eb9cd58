#pragma once

#include "platform/script/binder/overload.h"

namespace engine::script {

struct TableInfo;

/// Adds members to a table, whatever their types.
class TableEditor {
public:
    explicit TableEditor(TableInfo& table) : m_Table(&table) {}

    void AddFunction(const char* name, const Overload& overload, bool hasSelf);
    void AddGetter(const char* name, const Overload& overload, bool hasSelf);
    void AddSetter(const char* name, const Overload& overload, bool hasSelf);
    void AddConstant(std::string_view name, double value);
    void AddEnumValue(std::string_view name, int value);
    void AddCallbackConstructor(std::string_view name, const CallbackType& type);
    /// For the function added last.
    void SetDefaults(std::span<const LuaValue> values);
    /// Lets a script of `lua/` complete the table.
    void CompleteWith(const char* scriptName);

private:
    TableInfo* m_Table;
};

/// Declares the members of a class `T`, or of a static library when `T` is void. Wherever a function is asked for, a
/// member function, a free function and a lambda without captures all do; for an instance member the last two take
/// the instance first. Giving a function's name again adds an overload.
template <class T>
class TableBuilder {
public:
    explicit TableBuilder(TableInfo& table) : m_Editor(table) {}

    /// `New`, for a class that is no engine object.
    template <class... Args>
    TableBuilder& Constructor() {
        return Function("New", [](Args... arguments) { return std::make_shared<T>(std::forward<Args>(arguments)...); });
    }

    template <class F>
    TableBuilder& Method(const char* name, F function) {
        m_Editor.AddFunction(name, MakeOverload<T>(function), true);
        return *this;
    }

    /// A static function.
    template <class F>
    TableBuilder& Function(const char* name, F function) {
        m_Editor.AddFunction(name, MakeOverload<T>(function), false);
        return *this;
    }

    /// The values of the last parameters of the function on the line before, for scripts that leave them out.
    template <class... Values>
    TableBuilder& Defaults(const Values&... values) {
        m_Editor.SetDefaults(std::array<LuaValue, sizeof...(Values)>{LuaValue(values)...});
        return *this;
    }

    template <class Value, class Owner>
    TableBuilder& Field(const char* name, Value Owner::*field) {
        m_Editor.AddSetter(name, MakeSetter<T>(field), true);
        return ReadOnly(name, field);
    }

    template <class Value, class Owner>
    TableBuilder& ReadOnly(const char* name, Value Owner::*field) {
        static_assert(!std::is_function_v<Value>, "a getter is bound with Property");
        m_Editor.AddGetter(name, MakeGetter<T>(field), true);
        return *this;
    }

    template <class Getter>
    TableBuilder& Property(const char* name, Getter getter) {
        m_Editor.AddGetter(name, MakeOverload<T>(getter), true);
        return *this;
    }

    template <class Getter, class Setter>
    TableBuilder& Property(const char* name, Getter getter, Setter setter) {
        return Property(name, getter).WriteOnly(name, setter);
    }

    template <class Setter>
    TableBuilder& WriteOnly(const char* name, Setter setter) {
        m_Editor.AddSetter(name, MakeOverload<T>(setter), true);
        return *this;
    }

    template <class Value>
    TableBuilder& StaticField(const char* name, Value* variable) {
        m_Editor.AddSetter(name, MakeSetter(variable), false);
        return StaticReadOnly(name, variable);
    }

    template <class Value>
    TableBuilder& StaticReadOnly(const char* name, Value* variable) {
        static_assert(!std::is_function_v<Value>, "a getter is bound with StaticProperty");
        m_Editor.AddGetter(name, MakeGetter(variable), false);
        return *this;
    }

    template <class Getter>
    TableBuilder& StaticProperty(const char* name, Getter getter) {
        m_Editor.AddGetter(name, MakeOverload<T>(getter), false);
        return *this;
    }

    template <class Getter, class Setter>
    TableBuilder& StaticProperty(const char* name, Getter getter, Setter setter) {
        return StaticProperty(name, getter).StaticWriteOnly(name, setter);
    }

    template <class Setter>
    TableBuilder& StaticWriteOnly(const char* name, Setter setter) {
        m_Editor.AddSetter(name, MakeOverload<T>(setter), false);
        return *this;
    }

    TableBuilder& Constant(const char* name, double value) {
        m_Editor.AddConstant(name, value);
        return *this;
    }

    /// The constructor of a `Callback` type: `name(function)` and `name(function, self)`.
    template <class CallbackClass>
    TableBuilder& Delegate(const char* name) {
        m_Editor.AddCallbackConstructor(name, *Stack<CallbackClass>::kParameter.callback);
        return *this;
    }

    TableEditor& Editor() { return m_Editor; }

private:
    TableEditor m_Editor;
};

}  // namespace engine::script
