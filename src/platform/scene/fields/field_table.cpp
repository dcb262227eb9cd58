/*
 * Reaches the values of an object through untyped addresses, and keeps the fields and methods of a
 * class findable by name. A `Field` locates its value in the owner and hands the address to the
 * functions of its `ValueType`. A `FieldTable` does this for many fields: reading follows the keys
 * of the JSON object, copying follows the table's own list.
 */
#include "platform/scene/fields/field_table.h"

#include <algorithm>

#include "platform/base/error.h"

namespace engine {

void Field::Copy(FieldOwner target, FieldOwner source, const CopyMap& copies) const {
    m_Type.copy(Locate(target), Locate(source), copies);
}

float Field::GetNumber(FieldOwner owner, int index) const {
    CheckIndex(index);
    return m_Type.getNumber(Locate(owner), index);
}

void Field::SetNumber(FieldOwner owner, int index, float number) const {
    CheckIndex(index);
    m_Type.setNumber(Locate(owner), index, number);
}

void Field::CheckIndex(int index) const {
    // With a count of 3 the indexes 0 to 2 pass; a count of 0 refuses every index.
    if (index < 0 || index >= m_Type.numberCount) throw Error("field {0} has no number {1}", m_Name, index);
}

const Field* FieldTable::Find(std::string_view name) const {
    // Searches in the order of adding, so the first of two fields with one name is found.
    const auto found = std::ranges::find(m_Fields, name, &Field::GetName);
    return found == m_Fields.end() ? nullptr : found->get();
}

// The result points into the list of methods, so adding another method may invalidate it.
const FieldTable::NamedMethod* FieldTable::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Methods, [name](const auto& method) { return method.first == name; });
    return found == m_Methods.end() ? nullptr : &found->second;
}

void FieldTable::Read(FieldOwner owner, const FieldReader& reader,
                      std::initializer_list<std::string_view> ignoredKeys) const {
    // Fields that the object does not name keep their values. An error stops the reading midway,
    // with the earlier fields already set.
    reader.ForEachMember([&](const std::string& key, const FieldReader& value) {
        if (std::ranges::find(ignoredKeys, key) != ignoredKeys.end()) return;
        const Field* field = Find(key);
        if (!field) value.Fail("unknown field");
        field->Read(owner, value);
    });
}

void FieldTable::Copy(FieldOwner target, FieldOwner source, const CopyMap& copies) const {
    for (const auto& field : m_Fields) field->Copy(target, source, copies);
}

void FieldTable::AddField(const Field* field) {
    // The table takes ownership, so `field` must come from `new` and be passed in once.
    m_Fields.emplace_back(field);
}

void FieldTable::AddMethod(std::string_view name, NamedMethod method) {
    m_Methods.emplace_back(name, std::move(method));
}

// The field objects are shared between both tables, while the methods are copied.
void FieldTable::AddAll(const FieldTable& other) {
    m_Fields.insert(m_Fields.end(), other.m_Fields.begin(), other.m_Fields.end());
    m_Methods.insert(m_Methods.end(), other.m_Methods.begin(), other.m_Methods.end());
}

}  // namespace engine
