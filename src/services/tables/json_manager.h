#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <type_traits>

#include "platform/base/bytes.h"
#include "services/tables/config_table.h"

/// A table read for one walk over its rows: `for (const ConfigRow& row : JsonManager::ParseConfigRows(bytes))`.
class ConfigRows {
public:
    explicit ConfigRows(ConfigTable table) : m_Table(std::move(table)) {}

    int Count() const { return m_Table.Count(); }
    ConfigTable::Rows::Iterator begin() const { return m_Table.Iterate().begin(); }
    ConfigTable::Rows::Iterator end() const { return m_Table.Iterate().end(); }

private:
    ConfigTable m_Table;
};

/// Turns values into JSON text and back, with the settings that every table and stored value of the program keeps.
class JsonSerializer {
public:
    // A number without fraction or exponent is read as a 64-bit integer, any other as a double.
    static_assert(std::is_same_v<engine::Json::number_integer_t, std::int64_t>);
    static_assert(std::is_same_v<engine::Json::number_float_t, double>);

    std::string Serialize(const engine::Json& value) const { return engine::ToJsonText(value, _indent); }
    /// Throws `FormatError`, naming `source`.
    engine::Json Deserialize(std::string_view text, std::string_view source) const {
        return engine::ParseJson(text, source);
    }

private:
    int _indent = -1;  // compact
};

/// Reads data tables, and turns values into JSON text and back.
class JsonManager {
public:
    /// The one serializer that all of these use, made on first use.
    static const JsonSerializer& Serializer();

    static std::string Serialize(const engine::Json& value) { return Serializer().Serialize(value); }

    /// Null, after logging, for an empty text or the literal null. Throws `FormatError`, naming `source`.
    static engine::Json Deserialize(std::string_view text, std::string_view source = "JSON text");
    static engine::Json Deserialize(engine::ByteView bytes, std::string_view source = "JSON text");
    /// Null, after logging, on any failure.
    static engine::Json DeserializeFile(const std::filesystem::path& filepath);

    /// Without an id column there are no rows. Throws when the bytes are no table. A table's name as `source`, such as
    /// "normal/BadWords", makes its faults name its file, "tables/normal/BadWords.json", with the row and column.
    static ConfigRows ParseConfigRows(engine::ByteView bytes, std::string_view source = "data table");

    /// None, after logging, when it is no table. One without an id column is still returned.
    static std::shared_ptr<ConfigTable> Parse2Table(engine::ByteView bytes, std::string_view source = "data table");
    static std::shared_ptr<ConfigTable> Parse2Table(std::string_view text, std::string_view source = "data table");

private:
    static std::unique_ptr<const JsonSerializer> _jsonSerializer;
};
