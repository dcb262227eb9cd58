/*
 * Gathers declarations of native tables and classes, then puts them into a Lua state. Declaring
 * only fills TableInfo records, which m_Tables owns and the maps by path, by type and by object
 * class point to. Install walks the paths and hands each record to PlaceTable and InstallMembers.
 * A class mentioned before it is declared exists as a record without a type, which FindClass does
 * not report until DeclareClass completes it. A base must therefore be declared by the time its
 * derived class is installed.
 */
#include "platform/script/binder/module.h"

#include "platform/scene/component.h"

#include <charconv>

#include "platform/script/machine/installer.h"
#include "platform/script/machine/machine.h"

namespace engine::script {
namespace {

std::string ConstantText(double value) {
    constexpr int kDigits = 15;
    char text[32];
    // Sign, point, 15 digits and an exponent such as e-308 take at most 22 characters, so the
    // conversion always fits and its error code needs no check. 0.1 gives "0.1".
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, kDigits).ptr};
}

MemberListing ListingOf(const std::string& path, const TableInfo& table, const Member& member) {
    if (member.constant) {
        return {path, member.name, table.isEnumeration ? "enum" : "constant", ConstantText(*member.constant)};
    }
    const std::string access = std::string(member.get ? "read" : "") + (member.set ? "write" : "");
    return {path, member.name, access.empty() ? "function" : access, ""};
}

int IntToEnum(const LuaValue& number) {
    // Anything but a number gives 0 instead of raising an error.
    return number.IsNumber() ? number.AsInt() : 0;
}

}  // namespace

Module::Module(Machine& machine) : m_Machine(machine) {}
Module::~Module() = default;

void Module::Install(std::span<const std::string_view> order) {
    const StackScope scope(m_Machine.shared_from_this());
    // Classes declared since the last call may be a closer match than the ones remembered here.
    m_ObjectClasses.clear();
    for (const std::string_view path : order) {
        const auto isMeant = [path](const std::string& name) {
            return path.ends_with('.') ? name.starts_with(path) : name == path;
        };
        // The map is sorted, so all paths with one prefix are neighbours and the loop can stop at
        // the first that differs. "UI." takes "UI.Button" and "UI.Text" but not "UI" itself. An
        // entry that matches nothing is passed over.
        for (auto entry = m_Paths.lower_bound(path); entry != m_Paths.end() && isMeant(entry->first); ++entry) {
            InstallPath(entry->first, *entry->second);
        }
    }
    for (const auto& [path, table] : m_Paths) InstallPath(path, *table);
}

void Module::InstallPath(const std::string& path, TableInfo& table) {
    // GetClass creates a record for a base on first mention, so a base that was never declared
    // shows up only here, as one without a type.
    if (table.base && !table.base->type) throw Error("{0}: its base {1} is not bound", path, table.base->path);
    if (table.type) table.type->isComponent = table.IsA(typeid(Component));
    // One table can sit at several paths, and Install can reach the same path twice. The set lets
    // each path be placed and listed once, while InstallMembers below runs on every visit.
    if (table.installedPaths.insert(path).second) {
        PlaceTable(m_Machine, table, path);
        m_InstalledPaths.push_back(path);
    }
    InstallMembers(m_Machine, table);
}

std::vector<std::string> Module::ListTables() const {
    return m_InstalledPaths;
}

std::vector<MemberListing> Module::ListMembers() const {
    std::vector<MemberListing> listing;
    for (const std::string& path : m_InstalledPaths) {
        const TableInfo& table = *m_Paths.at(path);
        for (const auto& member : table.members)
            listing.push_back(ListingOf(path.empty() ? "_G" : path, table, *member));
    }
    return listing;
}

std::vector<const CallbackType*> Module::GetCallbackTypes() const {
    std::vector<const CallbackType*> types;
    for (const auto& table : m_Tables)
        types.insert(types.end(), table->callbackTypes.begin(), table->callbackTypes.end());
    return types;
}

const ScriptType* Module::FindType(std::string_view name) const {
    // A path that matches ends the search even when its table is a library, and then gives null.
    // Otherwise the class declared or mentioned first wins among those with the same last part.
    if (const auto found = m_Paths.find(name); found != m_Paths.end()) return found->second->type.get();
    const auto isNamed = [&](const auto& table) { return table->type && table->Name() == name; };
    const auto found = std::ranges::find_if(m_Tables, isNamed);
    return found == m_Tables.end() ? nullptr : (*found)->type.get();
}

std::string Module::NameOfClass(const std::type_info& type) const {
    const TableInfo* table = FindClass(type);
    return table ? table->Name() : TypeName(type);
}

TableInfo& Module::GetClass(const std::type_info& type) {
    TableInfo*& table = m_Classes[type];
    if (!table) {
        table = m_Tables.emplace_back(std::make_unique<TableInfo>()).get();
        table->path = TypeName(type);
        table->info = &type;
    }
    return *table;
}

TableInfo* Module::FindClass(const std::type_info& type) const {
    const auto found = m_Classes.find(type);
    return found != m_Classes.end() && found->second->type ? found->second : nullptr;
}

TableInfo& Module::ClassOf(const Object& object) {
    TableInfo*& best = m_ObjectClasses[&typeid(object)];
    if (!best) best = FindClass(typeid(object));
    if (best) return *best;

    // For an object whose own class is not bound, the search starts at Object and moves to a table
    // only if it derives from the best so far and accepts the object. With A and B bound and B
    // derived from A, an unbound child of B ends at B in either order, since A does not derive
    // from B. GetClass may add to m_Tables, so it must run before the loop.
    best = &GetClass(typeid(Object));
    for (const auto& table : m_Tables) {
        if (table->IsObjectClass() && table->IsA(*best->info) && table->type->accepts(object)) best = table.get();
    }
    return *best;
}

TableInfo& Module::DeclareClass(std::string_view path, const std::type_info& type, const Parameter& parameter,
                                const std::type_info* base, void* (*toBase)(void*)) {
    TableInfo& table = GetClass(type);
    // The first declaration fixes the name and type; a later one under another path only adds that
    // path to the same table.
    if (!table.type) {
        table.path = path;
        table.type = std::make_shared<ScriptType>(ScriptType{&type, table.path, parameter.accepts});
    }
    if (parameter.kind == Parameter::Kind::Math && !table.shape) {
        table.shape = parameter.shape;
        table.script = "math_values";
    }
    if (base) {
        table.base = &GetClass(*base);
        table.toBase = toBase;
    }

    TableInfo*& atPath = m_Paths[std::string(path)];
    if (atPath && atPath != &table) {
        if (atPath->type) throw Error("two classes are bound as {0}", path);
        // A library declared earlier at this path gives its members to the class. In the opposite
        // order GetTable already returns the class's table.
        table.TakeMembersOf(*atPath);
    }
    atPath = &table;
    return table;
}

void Module::DeclareEnum(std::string_view path, std::span<const EnumName> names) {
    auto table = Library(path);
    for (const EnumName& entry : names) table.Editor().AddEnumValue(entry.name, entry.value);
    table.Function("IntToEnum", IntToEnum);
}

TableInfo& Module::GetTable(std::string_view path) {
    TableInfo*& table = m_Paths[std::string(path)];
    if (!table) {
        table = m_Tables.emplace_back(std::make_unique<TableInfo>()).get();
        table->path = path;
    }
    return *table;
}

}  // namespace engine::script
