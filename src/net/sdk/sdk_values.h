#pragma once

#include "platform/base/json.h"

/// A flat map that travels to and from an SDK as JSON text, keys in the order they were set. Its errors quote no value,
/// since one may be a session's secret.
class SdkValues {
public:
    /// None for a text that is no JSON object.
    static std::optional<SdkValues> Parse(std::string_view text);

    void SetData(const std::string& attName, std::string attValue) { _attMap[attName] = std::move(attValue); }
    void SetBool(const std::string& attName, bool value) { SetInt(attName, value); }
    template <std::integral Integer>
    void SetInt(const std::string& attName, Integer value) {
        SetData(attName, std::to_string(value));
    }

    bool Has(const std::string& attName) const { return _attMap.contains(attName); }
    /// The value as text, and the empty text for a missing one.
    std::string GetData(const std::string& attName) const;
    /// Throws for a missing one.
    std::string Require(const std::string& attName) const;
    /// These two throw for a value that is no integer.
    int GetInt(const std::string& attName) const;
    bool GetBool(const std::string& attName) const { return GetInt(attName) == 1; }

    std::string DataToString() const { return engine::ToJsonText(_attMap); }
    /// Replaces the whole map. The empty text counts as "{}"; one that is no JSON object throws.
    void StringToData(std::string_view in_data);
    void copyData(const SdkValues& in_data) { _attMap = in_data._attMap; }
    const engine::Json& attMap() const { return _attMap; }

private:
    engine::Json _attMap = engine::Json::object();
};
