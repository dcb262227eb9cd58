/*
 * Checks and converts one JSON value at a time, and reports a mismatch as a `ContentError` with
 * the source and the path. Readers for list items and members share the context and extend the
 * path of the reader they come from. References take a longer way: `ReadReference` splits the
 * text, `FindNode` or `ResolveAsset` finds the object, and `Select` picks the object itself or one
 * of its components.
 */
#include "platform/scene/fields/field_reader.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {

// Keeps the addresses of `value` and `context`, so both must outlive this reader and those derived
// from it.
FieldReader::FieldReader(const Json& value, const ReadContext& context, std::string path)
    : m_Value(&value), m_Context(&context), m_Path(std::move(path)) {}

void FieldReader::Fail(std::string_view problem) const {
    if (m_Path.empty()) throw ContentError("{0}: {1}", m_Context->source, problem);
    throw ContentError("{0}: {1}: {2}", m_Context->source, m_Path, problem);
}

// The readers below call this ahead of `get`, because the JSON library's own type error would
// carry neither file nor path.
void FieldReader::Expect(bool holds, std::string_view expected) const {
    if (!holds) Fail(Format("expected {0}, found {1}", expected, m_Value->type_name()));
}

bool FieldReader::IsNull() const {
    return m_Value->is_null();
}

bool FieldReader::IsText() const {
    return m_Value->is_string();
}

bool FieldReader::ReadBool() const {
    Expect(m_Value->is_boolean(), "true or false");
    return m_Value->get<bool>();
}

double FieldReader::ReadNumber() const {
    Expect(m_Value->is_number(), "a number");
    return m_Value->get<double>();
}

std::int64_t FieldReader::ReadInteger(std::int64_t min, std::int64_t max) const {
    // Accepts whole numbers as the parser classifies them: 3 passes, 3.0 is a floating-point value
    // and fails.
    Expect(m_Value->is_number_integer(), "a whole number");
    const auto value = m_Value->get<std::int64_t>();
    // A number above INT64_MAX is stored unsigned and turns negative in the conversion:
    // 18446744073709551615 would arrive as -1 and pass a range that includes -1.
    const bool hasWrapped = m_Value->is_number_unsigned() && value < 0;
    if (hasWrapped || value < min || value > max) Fail(Format("expected a number from {0} to {1}", min, max));
    return value;
}

std::string FieldReader::ReadText() const {
    Expect(IsText(), "a text");
    return m_Value->get<std::string>();
}

int FieldReader::ReadEnum(std::span<const EnumName> names) const {
    // A number is taken as it stands, without a look at the names. An enum without names accepts
    // nothing else, so a text then fails as not being a whole number.
    if (!IsText() || names.empty()) return static_cast<int>(ReadInteger(INT32_MIN, INT32_MAX));
    const auto found = std::ranges::find(names, ReadText(), &EnumName::name);
    if (found != names.end()) return found->value;

    std::vector<std::string> known;
    for (const EnumName& entry : names) known.emplace_back(entry.name);
    Fail(Format("\"{0}\" is none of {1}", ReadText(), Join(known, ", ")));
}

// Fills `numbers` as it goes, so the first ones may be overwritten already when a later one fails.
void FieldReader::ReadNumbers(std::span<float> numbers) const {
    const bool fits = m_Value->is_array() && m_Value->size() == numbers.size();
    if (!fits || !std::ranges::all_of(*m_Value, &Json::is_number)) {
        Fail(Format("expected a list of {0} numbers", numbers.size()));
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = (*m_Value)[i].get<float>();
        // A value such as 1e39 fits a double but becomes infinite as a float.
        if (!std::isfinite(numbers[i])) Fail("a number is too large");
    }
}

std::vector<FieldReader> FieldReader::Items() const {
    Expect(m_Value->is_array(), "a list");
    std::vector<FieldReader> items;
    for (const Json& item : *m_Value) {
        // The size so far is the index of the new item: under "points" the paths are "points[0]",
        // "points[1]" and so on.
        items.emplace_back(item, *m_Context, m_Path + "[" + std::to_string(items.size()) + "]");
    }
    return items;
}

bool FieldReader::Has(std::string_view key) const {
    // A value that is no object fails here instead of counting as one without the key.
    Expect(m_Value->is_object(), "an object");
    return m_Value->contains(std::string(key));
}

FieldReader FieldReader::operator[](std::string_view key) const {
    if (!Has(key)) Fail(Format("\"{0}\" is missing", key));
    const std::string name(key);
    return {m_Value->at(name), *m_Context, m_Path.empty() ? name : m_Path + "." + name};
}

void FieldReader::ForEachMember(const std::function<void(const std::string&, const FieldReader&)>& visit) const {
    Expect(m_Value->is_object(), "an object");
    for (auto member = m_Value->begin(); member != m_Value->end(); ++member) {
        visit(member.key(), {*member, *m_Context, m_Path.empty() ? member.key() : m_Path + "." + member.key()});
    }
}

Ref<Object> FieldReader::ReadReference(ObjectKind kind) const {
    if (IsNull()) return nullptr;
    const std::string reference = ReadText();
    const bool isPath = reference.starts_with('.') || reference.starts_with('/');
    // The whole text goes to the resolver here, with any '#' in it.
    if (!isPath && !kind.isComponent) return ResolveAsset(reference, kind);

    // Both positions are clamped to the size, since `rfind` gives npos without a '#' and `substr`
    // throws past the end. "./Lamp#Light:1" splits into "./Lamp" and "Light:1"; "./Lamp" leaves an
    // empty selector.
    const size_t hash = std::min(reference.rfind('#'), reference.size());
    const std::string target = reference.substr(0, hash);
    const std::string selector = reference.substr(std::min(hash + 1, reference.size()));
    if (isPath) return Select(FindNode(target), selector, kind);
    // A component cannot be an asset itself, so the text names a template and the component is
    // looked up on its root. A template that resolves to none gives null without an error.
    const Ref<GameObject> root = ResolveAsset(target, ObjectKind::Of<GameObject>()).As<GameObject>();
    return root ? Select(*root, selector, kind) : nullptr;
}

GameObject& FieldReader::FindNode(std::string_view path) const {
    Ref<Transform> found;
    if (!path.starts_with('/')) {
        if (m_Context->owner) found = m_Context->owner->transform().Find(path);
    } else {
        for (const GameObject* root : m_Context->roots) {
            // In a scene, "/Room/Door" matches the root "Room" by the prefix "/Room/", and "/Door"
            // is left for `Find`. The slash added to the path lets "/Room" match too, leaving an
            // empty path. In a template the prefix is "/" and the path stays whole.
            const std::string prefix = m_Context->isScene ? "/" + root->GetName() + "/" : "/";
            if (!(std::string(path) + "/").starts_with(prefix)) continue;
            found = root->transform().Find(path.substr(prefix.size() - 1));
            // Roots may share a name, so a miss under one goes on to the next.
            if (found) break;
        }
    }
    if (!found) Fail(Format("no object at \"{0}\"", path));
    return found->gameObject();
}

Ref<Object> FieldReader::ResolveAsset(std::string_view reference, ObjectKind kind) const {
    if (!m_Context->assets) Fail(Format("asset \"{0}\" cannot be reached from here", reference));
    Ref<Object> asset;
    try {
        asset = m_Context->assets->Resolve(reference, kind);
    } catch (const Error& error) {
        // Thrown again through `Fail` to add the file and the field's path to the resolver's
        // message.
        Fail(error.what());
    }
    // `FieldValue<Ref<T>>` casts the result without a check of its own and relies on this one.
    if (asset && !kind.accepts(*asset)) Fail(Format("\"{0}\" is no {1}", reference, kind.GetName()));
    return asset;
}

Ref<Object> FieldReader::Select(GameObject& node, std::string_view selector, ObjectKind kind) const {
    if (selector.empty() && kind.accepts(node)) return node;

    const std::vector<std::string> parts = Split(selector, ':');
    const ComponentType* type = ComponentType::Find(parts[0]);
    if (!type && !parts[0].empty()) Fail(Format("unknown component \"{0}\"", parts[0]));
    // Without a type name the field's own kind is searched, so an empty selector means the first
    // such component and ":1" the second.
    const ObjectKind wanted = type ? type->GetKind() : kind;
    const std::vector<Ref<Component>> candidates = node.FindComponents(wanted);
    // The index counts from 0. One that does not parse becomes the number of candidates, which the
    // next line refuses as out of range.
    const size_t index = parts.size() > 1 ? ParseUInt64(parts[1]).value_or(candidates.size()) : 0;
    if (index >= candidates.size()) Fail(Format("\"{0}\" has no such {1}", node.GetName(), wanted.GetName()));
    // The selector may name a type other than the one the field holds.
    if (!kind.accepts(*candidates[index])) Fail(Format("{0} is no {1}", wanted.GetName(), kind.GetName()));
    return candidates[index];
}

}  // namespace engine
