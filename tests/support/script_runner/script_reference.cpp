#include "support/script_runner/script_reference.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"

using namespace engine;

namespace {

constexpr const char* kIntroduction = R"(# Script reference

Every table and member that scripts see. [scripting.md](scripting.md) says how values cross. The page is made from the
running client's registry, so do not edit it; after changing a binding, run

    build/release/bin/script-runner --reference > docs/script-reference.md

`:Name(...)` and `name` belong to an instance, `.Name(...)` and `.name` to the table. `[number]` may be left out, and
`Transform?` may be nil. A class also has the members of its base. A callback constructor takes a function, and
optionally a table to pass as its first argument; it is listed with what that function receives.
)";

using Entries = std::vector<std::string>;

/// The members of one table, by the heading they are listed under.
struct Listing {
    Entries functions;
    Entries variables;
    Entries readOnly;
    Entries writeOnly;
    Entries constants;
    Entries callbackConstructors;
};

std::string ParameterList(const Json& parameters, size_t first = 0);

std::string TypeText(const Json& parameter) {
    const std::string kind = parameter["kind"];
    if (kind == "Integer") return "integer";
    if (kind == "Callback") return "function" + ParameterList(parameter["parameters"]);
    const bool mayBeNil = (kind == "Object" || kind == "Record") && parameter["acceptsNil"] == true;
    return parameter["text"].get<std::string>() + (mayBeNil ? "?" : "");
}

std::string ParameterList(const Json& parameters, size_t first) {
    Entries texts;
    for (size_t i = first; i < parameters.size(); ++i) {
        const std::string text = TypeText(parameters[i]);
        texts.push_back(parameters[i].value("hasDefault", false) ? "[" + text + "]" : text);
    }
    return "(" + Join(texts, ", ") + ")";
}

void AddFunction(Listing& listing, const std::string& name, const Json& form) {
    if (form.contains("callback"))
        return listing.callbackConstructors.push_back(name + ParameterList(form["callback"]));
    const bool hasSelf = form["hasSelf"];
    listing.functions.push_back((hasSelf ? ":" : ".") + name + ParameterList(form["parameters"], hasSelf ? 1 : 0));
}

void AddVariable(Listing& listing, const std::string& name, const Json& member) {
    const bool isWritable = member.contains("set");
    const Json& form = member[isWritable ? "set" : "get"].front();
    const std::string fullName = form["hasSelf"] == true ? name : "." + name;
    if (!isWritable) return listing.readOnly.push_back(fullName);
    Entries& entries = member.contains("get") ? listing.variables : listing.writeOnly;
    entries.push_back(fullName + ": " + TypeText(form["parameters"].back()));
}

void AddMember(Listing& listing, const Json& member) {
    const std::string name = member["name"];
    if (member.contains("constant")) {
        listing.constants.push_back(name + " = " + member["constant"].dump());
    } else if (member.contains("get") || member.contains("set")) {
        AddVariable(listing, name, member);
    } else if (member.contains("call")) {
        for (const Json& form : member["call"]) AddFunction(listing, name, form);
    } else {
        listing.functions.push_back(name + "(...)");
    }
}

/// One bullet, wrapped between its entries.
std::string Bullet(std::string_view heading, const Entries& entries) {
    constexpr size_t kLineWidth = 116;
    if (entries.empty()) return {};
    Entries lines = {Format("- {0}:", heading)};
    for (const std::string& entry : entries) {
        if (lines.back().size() + entry.size() > kLineWidth) lines.emplace_back(" ");
        lines.back() += " `" + entry + (&entry == &entries.back() ? "`" : "`,");
    }
    return Join(lines, "\n") + "\n";
}

std::string Section(const Json& table) {
    Listing listing;
    for (const Json& member : table["members"]) AddMember(listing, member);
    const std::string base = table.contains("base") ? " : " + table["base"].get<std::string>() : "";
    const std::string bullets = Bullet("Functions", listing.functions) + Bullet("Variables", listing.variables) +
                                Bullet("Read only", listing.readOnly) + Bullet("Write only", listing.writeOnly) +
                                Bullet("Constants", listing.constants) +
                                Bullet("Callback constructors", listing.callbackConstructors);
    return Format("\n## {0}{1}\n\n{2}", table["path"].get<std::string>(), base,
                  bullets.empty() ? "No members of its own.\n" : bullets);
}

}  // namespace

std::string ScriptReferencePage(const Json& surface) {
    std::map<std::string, std::string> sections;
    for (const Json& table : surface) sections[table["path"]] = Section(table);
    std::string page = kIntroduction;
    for (const auto& [path, section] : sections) page += section;
    return page;
}
