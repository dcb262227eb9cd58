/*
 * Runs every load through one guarded path: bytes become JSON, and the derived class's `_Parse`
 * reads it.
 */
#include "launch/config/json_config_base.h"

#include "platform/os/files.h"
#include "services/tables/json_manager.h"

using namespace engine;

bool JsonConfigBase::Load(ByteView bytes, const std::string& source) {
    return RunGuarded(source, [&] {
        ParseText(bytes, source);
        // After the parse, so a file that fails leaves the saved text alone. The path overload
        // saves no text.
        _Save2String(bytes);
    });
}

bool JsonConfigBase::Load(const std::filesystem::path& filepath) {
    return RunGuarded(filepath.string(), [&] { ParseText(Files::Read(filepath), filepath); });
}

void JsonConfigBase::ParseText(ByteView bytes, const std::string& source) {
    const Json document = JsonManager::Deserialize(bytes, source);
    const ReadContext context{.source = source};
    _Parse(FieldReader(document, context));
}
