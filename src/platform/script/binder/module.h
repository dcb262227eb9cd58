#pragma once

#include <typeindex>

#include "platform/base/signal.h"
#include "platform/script/binder/table_builder.h"

namespace engine::script {

/// One registered member, as `script-runner --list-bindings` prints it.
struct MemberListing {
    std::string table;
    std::string member;
    std::string kind;  // function, read, write, readwrite, constant or enum
    std::string value;
};

/// Everything the scripts of one state see of the native side. Tables are declared by their dotted paths, in any order
/// and from any number of places, and then installed together. Declaring a table again adds to it.
class Module {
public:
    explicit Module(Machine& machine);
    ~Module();

    /// Instances see the members of `Base`, which is the nearest bound base and may be declared later.
    template <class T, class Base = void>
    TableBuilder<T> Class(std::string_view path) {
        if constexpr (std::is_void_v<Base>) {
            return TableBuilder<T>(DeclareClass(path, typeid(T), Stack<T>::kParameter, nullptr, nullptr));
        } else {
            static_assert(std::is_base_of_v<Base, T>);
            const auto toBase = [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); };
            return TableBuilder<T>(DeclareClass(path, typeid(T), Stack<T>::kParameter, &typeid(Base), toBase));
        }
    }

    /// More members for a class that is declared elsewhere.
    template <class T>
    TableBuilder<T> Extend() {
        return TableBuilder<T>(GetClass(typeid(T)));
    }

    /// A table of functions, variables and callback constructors, without instances. The empty path is the globals.
    TableBuilder<void> Library(std::string_view path) { return TableBuilder<void>(GetTable(path)); }

    /// A table of the values that `NamesOf` gives, with `IntToEnum`.
    template <NamedEnum T>
    void Enum(std::string_view path) {
        DeclareEnum(path, EnumNamesOf<T>());
    }

    /// The same for an enumeration without `NamesOf`.
    void Enum(std::string_view path, const EnumNames& names) { DeclareEnum(path, names); }

    /// "Runtime.Collections.Generic." + `name`, whose `New` makes a list, empty or from a table.
    template <class Element>
    void ListOf(std::string_view name) {
        const auto create = [](std::vector<Element> elements) { return elements; };
        Library("Runtime.Collections.Generic." + std::string(name)).Function("New", create);
    }

    /// A class for `Signal<Args...>`, so that scripts can listen to fields of that type.
    template <class... Args>
    void Event(std::string_view path) {
        using Source = Signal<Args...>;
        const auto add = [](Source& signal, const Action<Args...>& callback) {
            const auto call = [callback](Args... arguments) {
                if (callback.IsAlive()) callback(arguments...);
            };
            signal.Connect(call, callback.GetIdentity());
        };
        const auto remove = [](Source& signal, const Action<Args...>& callback) {
            if (callback) signal.Disconnect(callback.GetIdentity());
        };
        Class<Source>(path)
            .Method("AddListener", add)
            .Method("RemoveListener", remove)
            .Method("RemoveAllListeners", &Source::Clear)
            .Method("Invoke", &Source::Fire);
    }

    /// Puts what has been declared since the last call into the state: first the tables of `order`, then the others.
    /// A path that ends in a dot stands for all tables below it.
    void Install(std::span<const std::string_view> order = {});

    /// In the order of installation.
    std::vector<std::string> ListTables() const;
    std::vector<MemberListing> ListMembers() const;
    std::vector<const CallbackType*> GetCallbackTypes() const;

    /// By the path of its table, or else by the last part of it.
    const ScriptType* FindType(std::string_view name) const;
    std::string NameOfClass(const std::type_info& type) const;

    /// A class that nobody has declared gets one without members.
    TableInfo& GetClass(const std::type_info& type);
    TableInfo* FindClass(const std::type_info& type) const;
    /// The most derived bound class that `object` is one of.
    TableInfo& ClassOf(const Object& object);

private:
    TableInfo& DeclareClass(std::string_view path, const std::type_info& type, const Parameter& parameter,
                            const std::type_info* base, void* (*toBase)(void*));
    void DeclareEnum(std::string_view path, std::span<const EnumName> names);
    TableInfo& GetTable(std::string_view path);
    void InstallPath(const std::string& path, TableInfo& table);

    Machine& m_Machine;
    std::vector<std::unique_ptr<TableInfo>> m_Tables;
    std::map<std::string, TableInfo*, std::less<>> m_Paths;
    std::unordered_map<std::type_index, TableInfo*> m_Classes;
    std::unordered_map<const std::type_info*, TableInfo*> m_ObjectClasses;  // what `ClassOf` has found
    std::vector<std::string> m_InstalledPaths;
};

}  // namespace engine::script
