/*
 * Adds array and float access to a map of text values: an array is kept as its JSON text, and a
 * float is parsed again on each read.
 */
#include "net/sdk/second_sdk/kavo_data.h"

#include "platform/base/strings.h"

using namespace engine;

namespace kavosdk {

void KavoData::SetStringArray(const std::string& attName, const std::vector<std::string>& stringArray) {
    SetData(attName, ToJsonText(Json(stringArray)));
}

float KavoData::GetFloat(const std::string& attName) const {
    return static_cast<float>(ParseDouble(GetData(attName)).value_or(0));
}

KavoData KavoDataParser::Deserialize(std::string_view _content) {
    KavoData data;
    data.StringToData(_content);
    return data;
}

}  // namespace kavosdk
