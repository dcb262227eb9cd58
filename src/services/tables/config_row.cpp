/*
 * Reads the cells of one table row by title and turns them into texts, lists or integers. The
 * table fills the row with `Clear`, `Locate` and `Add`, and the getters then search those
 * pointers. Text and list getters log a bad cell and give none, while the integer getter throws;
 * both name the place through `Where`.
 */
#include "services/tables/config_row.h"

#include <algorithm>
#include <cmath>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

using namespace engine;

namespace {

// `Json(kind)` makes an empty value of the wanted kind, just to get that kind's name.
void LogCast(const Json& cell, Json::value_t kind, std::string_view where) {
    Log::Error("Cast {0} to {1} : {2}{3}", cell.type_name(), Json(kind).type_name(), ToJsonText(cell), where);
}

}  // namespace

void ConfigRow::Add(std::string_view key, const Json& value) {
    // A second cell of the same title could never be reached, as `Find` stops at the first.
    // `Locate` has to run before this for the message to name the place.
    if (Contains(key)) throw FormatError("a table row has two columns titled \"{0}\"{1}", key, Where(key));
    _dict.emplace_back(key, &value);
}

void ConfigRow::Clear() {
    _dict.clear();
    m_File = nullptr;
    m_Id = nullptr;
    m_Number = 0;
}

void ConfigRow::Locate(const TableFile& file, const Json* id, size_t number) {
    m_File = &file;
    m_Id = id;
    m_Number = number;
}

const Json* ConfigRow::Find(std::string_view key) const {
    const auto cell = std::ranges::find(_dict, key, &decltype(_dict)::value_type::first);
    return cell == _dict.end() ? nullptr : cell->second;
}

const Json& ConfigRow::Item(std::string_view key) const {
    // One shared null, so that a reference can be returned for a missing column too.
    static const Json kNone;
    const Json* cell = Find(key);
    return cell ? *cell : kNone;
}

bool ConfigRow::IsFirstFault(const Json* cell) const {
    // Asking marks a table's cell as told, so ask only when the fault is about to be logged.
    return !cell || !m_File || m_File->IsFirstFaultOf(*cell);
}

std::string ConfigRow::Where(std::string_view key) const {
    if (!m_File || m_File->GetName().empty()) return {};
    const std::string row = m_Id ? "id " + ToJsonText(*m_Id) : Format("row {0}", m_Number);
    return Format(", in {0} at {1}, column \"{2}\"", m_File->GetName(), row, key);
}

const Json* ConfigRow::Get(std::string_view key, Json::value_t kind) const {
    const Json* cell = Find(key);
    if (!cell || cell->is_null()) return nullptr;
    // The kind must match exactly: a cell holding the number 5 is not turned into the text "5",
    // but logged and given as none.
    if (cell->type() == kind) return cell;
    if (IsFirstFault(cell)) LogCast(*cell, kind, Where(key));
    return nullptr;
}

std::optional<std::string> ConfigRow::GetString(std::string_view key) const {
    const Json* cell = Get(key, Json::value_t::string);
    return cell ? std::optional(cell->get<std::string>()) : std::nullopt;
}

std::optional<std::vector<Json>> ConfigRow::GetList(std::string_view key) const {
    const Json* cell = Find(key);
    if (cell && cell->is_array()) return cell->get_ref<const Json::array_t&>();
    // Asked once for both messages below, because a second question about the same cell would be
    // answered with false. A missing column has no cell to mark, so it is logged on every read.
    if (!IsFirstFault(cell)) return std::nullopt;
    const std::string where = Where(key);
    if (cell && !cell->is_null()) LogCast(*cell, Json::value_t::array, where);
    Log::Error("{0} Can't convert to array.{1}", key, where);
    return std::nullopt;
}

int ConfigRow::GetInt(std::string_view key) const {
    try {
        return ToInt(Item(key));
    } catch (const FormatError& error) {
        // `ToInt` is static and knows no row, so the place is added here.
        throw FormatError("{0}{1}", error.what(), Where(key));
    }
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
        // 2.5 becomes 2 and 3.5 becomes 4. The range is checked before the cast, which is
        // undefined for a number that does not fit; 2147483647.5 rounds to 2147483648 and is
        // refused.
        const double rounded = std::nearbyint(cell.get<double>());
        if (rounded >= INT32_MIN && rounded <= INT32_MAX) value = static_cast<int>(rounded);
    }
    if (!value) throw FormatError("the table cell {0} is not a 32-bit integer", ToJsonText(cell));
    return *value;
}
