#include "net/sdk/sdk_values.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"

using namespace engine;

std::optional<SdkValues> SdkValues::Parse(std::string_view text) {
    SdkValues values;
    try {
        values._attMap = ParseJson(text, "an SDK's text");
    } catch (const FormatError&) {
        return std::nullopt;
    }
    return values._attMap.is_object() ? std::optional(values) : std::nullopt;
}

void SdkValues::StringToData(std::string_view in_data) {
    _attMap = Json::object();
    if (in_data.empty()) return;
    const std::optional<SdkValues> parsed = Parse(in_data);
    if (!parsed) throw FormatError("an SDK's text is no JSON object");
    copyData(*parsed);
}

std::string SdkValues::GetData(const std::string& attName) const {
    const Json value = _attMap.value(attName, Json());
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return Format("{0}", value.get<double>());
    return ToJsonText(value);
}

std::string SdkValues::Require(const std::string& attName) const {
    if (!Has(attName)) throw FormatError("the key \"{0}\" is missing", attName);
    return GetData(attName);
}

int SdkValues::GetInt(const std::string& attName) const {
    const std::optional<int> number = ParseInt(GetData(attName));
    if (!number) throw FormatError("the key \"{0}\" holds no integer", attName);
    return *number;
}
