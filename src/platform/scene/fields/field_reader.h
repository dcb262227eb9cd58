#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/fields/asset_resolver.h"

namespace engine {

class GameObject;

/// What the references of a content file resolve against.
struct ReadContext {
    std::string source;  // the file, for errors
    AssetResolver* assets = nullptr;
    GameObject* owner = nullptr;     // where "./Child" and "../Sibling" start
    std::vector<GameObject*> roots;  // where "/Root/Child" starts
    bool isScene = false;            // a template's paths leave its one root's name out
};

/// One value of a content file, and the way to it. A value of the wrong kind throws `ContentError` with both.
class FieldReader {
public:
    FieldReader(const nlohmann::ordered_json& value, const ReadContext& context, std::string path = {});

    const nlohmann::ordered_json& GetJson() const { return *m_Value; }
    const ReadContext& GetContext() const { return *m_Context; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool IsText() const;
    bool ReadBool() const;
    double ReadNumber() const;
    std::int64_t ReadInteger(std::int64_t min, std::int64_t max) const;
    std::string ReadText() const;
    /// A number, or one of the names.
    int ReadEnum(std::span<const EnumName> names) const;
    /// A list of exactly that many numbers.
    void ReadNumbers(std::span<float> numbers) const;
    /// Null, a path to an object with an optional "#Type" or "#Type:1", or an asset reference.
    Ref<Object> ReadReference(ObjectKind kind) const;
    /// An asset reference only.
    Ref<Object> ReadAsset(ObjectKind kind) const { return ResolveAsset(ReadText(), kind); }

    std::vector<FieldReader> Items() const;
    bool Has(std::string_view key) const;
    /// Fails when the key is missing.
    FieldReader operator[](std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const FieldReader& value)>& visit) const;

private:
    void Expect(bool holds, std::string_view expected) const;
    GameObject& FindNode(std::string_view path) const;
    Ref<Object> ResolveAsset(std::string_view reference, ObjectKind kind) const;
    Ref<Object> Select(GameObject& node, std::string_view selector, ObjectKind kind) const;

    const nlohmann::ordered_json* m_Value;
    const ReadContext* m_Context;
    std::string m_Path;
};

}  // namespace engine
