#include "services/tables/json_manager.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"

using namespace engine;

namespace {

// Tables are named like "normal/BadWords", after their file in the content's folder of tables.
constexpr std::string_view kTableFolder = "tables/";
constexpr std::string_view kTableSuffix = ".json";

/// The file that a table's faults name: a table's name gives its file, a file stays as it is, and a source that is
/// neither, such as the default "data table", names none.
std::string TableFileOf(std::string_view source) {
    if (source.find('.') != std::string_view::npos) return std::string(source);
    if (source.find('/') == std::string_view::npos) return {};
    return Format("{0}{1}{2}", kTableFolder, source, kTableSuffix);
}

}  // namespace

std::unique_ptr<const JsonSerializer> JsonManager::_jsonSerializer;

const JsonSerializer& JsonManager::Serializer() {
    // Made once even when two threads ask first at the same time.
    static const JsonSerializer& serializer = *(_jsonSerializer = std::make_unique<const JsonSerializer>());
    return serializer;
}

Json JsonManager::Deserialize(std::string_view text, std::string_view source) {
    Json value = Trim(WithoutByteOrderMark(text)).empty() ? Json() : Serializer().Deserialize(text, source);
    if (value.is_null()) Log::Error("Json.Deserialize出错，得到null，请检查配置格式！！");
    return value;
}

Json JsonManager::Deserialize(ByteView bytes, std::string_view source) {
    return Deserialize(AsText(bytes), source);
}

Json JsonManager::DeserializeFile(const std::filesystem::path& filepath) {
    Json value;
    RunGuarded(filepath.string(), [&] { value = Deserialize(Files::ReadText(filepath)); });
    return value;
}

ConfigRows JsonManager::ParseConfigRows(ByteView bytes, std::string_view source) {
    ConfigTable table;
    if (!table.ResetData(Deserialize(bytes, source), TableFileOf(source))) return ConfigRows({});
    return ConfigRows(std::move(table));
}

std::shared_ptr<ConfigTable> JsonManager::Parse2Table(ByteView bytes, std::string_view source) {
    return Parse2Table(AsText(bytes), source);
}

std::shared_ptr<ConfigTable> JsonManager::Parse2Table(std::string_view text, std::string_view source) {
    auto table = std::make_shared<ConfigTable>();
    const bool isParsed = RunGuarded(source, [&] { table->ResetData(Deserialize(text, source), TableFileOf(source)); });
    return isParsed ? table : nullptr;
}
