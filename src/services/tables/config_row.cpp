#include "services/tables/config_row.h"

#include <algorithm>
#include <cmath>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

using namespace engine;

void ConfigRow::Add(std::string_view key, const Json& value) {
    if (Contains(key)) throw FormatError("a table row has two columns titled \"{0}\"", key);
    _dict.emplace_back(key, &value);
}

const Json* ConfigRow::Find(std::string_view key) const {
    const auto cell = std::ranges::find(_dict, key, &decltype(_dict)::value_type::first);
    return cell == _dict.end() ? nullptr : cell->second;
}

const Json& ConfigRow::Item(std::string_view key) const {
    static const Json kNone;
    const Json* cell = Find(key);
    return cell ? *cell : kNone;
}

const Json* ConfigRow::Get(std::string_view key, Json::value_t kind) const {
    const Json& cell = Item(key);
    if (cell.type() == kind) return &cell;
    if (!cell.is_null())
        Log::Error("Cast {0} to {1} : {2}", cell.type_name(), Json(kind).type_name(), ToJsonText(cell));
    return nullptr;
}

std::optional<std::string> ConfigRow::GetString(std::string_view key) const {
    const Json* cell = Get(key, Json::value_t::string);
    return cell ? std::optional(cell->get<std::string>()) : std::nullopt;
}

std::optional<std::vector<Json>> ConfigRow::GetList(std::string_view key) const {
    if (const Json* cell = Get(key, Json::value_t::array)) return cell->get_ref<const Json::array_t&>();
    Log::Error("{0} Can't convert to array.", key);
    return std::nullopt;
}

Json ConfigRow::ToMapping() const {
    Json mapping = Json::object();
    for (const auto& [title, cell] : _dict) mapping.emplace(std::string(title), Json(*cell));
    return mapping;
}

int ConfigRow::ToInt(const Json& cell) {
    if (cell.is_null()) return 0;
    if (cell.is_boolean()) return cell.get<bool>() ? 1 : 0;

    std::optional<int> value;
    if (cell.is_string()) value = ParseInt(cell.get_ref<const std::string&>());
    if (cell.is_number()) {
        const double rounded = std::nearbyint(cell.get<double>());
        if (rounded >= INT32_MIN && rounded <= INT32_MAX) value = static_cast<int>(rounded);
    }
    if (!value) throw FormatError("the table cell {0} is not a 32-bit integer", ToJsonText(cell));
    return *value;
}
