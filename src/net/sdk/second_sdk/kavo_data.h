#pragma once

#include "net/sdk/sdk_values.h"

namespace kavosdk {

/// The second SDK's map of values.
class KavoData : public SdkValues {
public:
    /// Stores the text of a JSON array.
    void SetStringArray(const std::string& attName, const std::vector<std::string>& stringArray);
    /// 0 for a value that is no number.
    float GetFloat(const std::string& attName) const;
    const engine::Json& AttMap() const { return attMap(); }
};

/// Maps to JSON text and back.
class KavoDataParser {
public:
    /// The empty text for no map.
    static std::string Serialize(const KavoData* _map) { return _map ? _map->DataToString() : ""; }
    /// The empty text gives an empty map; one that is no JSON object throws.
    static KavoData Deserialize(std::string_view _content);
};

}  // namespace kavosdk
