/*
 * Reads the client's settings from the content, for two uses that share `ReadSettings` and so the
 * same file. `PackageSettings::Read` turns them into typed values that steer how the package is
 * laid out, and `Encrypt` uses the key and IV among them. `AddFileListKey` puts the public signing
 * key into the settings and adds the result to the packaged bundle.
 */
#include "pack/package_settings.h"

#include <algorithm>
#include <optional>

#include "platform/base/json.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/scene/fields/field_value.h"

using namespace engine;

namespace pack {
namespace {

constexpr const char* kSettingsName = "ClientConfig.client.json";
constexpr const char* kSettingsFile = "resources/ClientConfig.client.json";
constexpr const char* kFileListKey = "FileListPublicKey";
constexpr int kJsonIndent = 4;

template <class T>
T ReadOrDefault(const FieldReader& reader, std::string_view key) {
    // A missing key gives false, 0 or an empty text, depending on the type; only a key that is
    // there is converted.
    T value{};
    if (reader.Has(key)) ReadValue(value, reader[key]);
    return value;
}

struct Settings {
    Json document;
    std::filesystem::path folder;  // the content folder that they came from
    std::string source;            // their file, for messages
};

/// The settings of the last folder that has them; none without.
std::optional<Settings> ReadSettings(const ContentFolders& content) {
    const auto hasSettings = [](const std::filesystem::path& folder) { return Files::Exists(folder / kSettingsFile); };
    // Searched from the last folder back. The file found stands alone: a key that it lacks is not
    // looked up in the folders below.
    const auto folder = std::find_if(content.rbegin(), content.rend(), hasSettings);
    if (folder == content.rend()) return std::nullopt;
    const std::string source = *folder / kSettingsFile;
    return Settings{ParseJson(Files::ReadText(source), source), *folder, source};
}

}  // namespace

PackageSettings PackageSettings::Read(const ContentFolders& content) {
    const std::optional<Settings> settings = ReadSettings(content);
    // Content without settings is no fault.
    if (!settings) return {};

    const Json& document = settings->document;
    const ReadContext context{.source = settings->source};
    const FieldReader reader(document, context);
    const auto text = [&](std::string_view key) { return ReadOrDefault<std::string>(reader, key); };

    return {
        .source = settings->source,
        .includesBundles = ReadOrDefault<bool>(reader, "IncludeAssetBundle"),
        .maskKey = ReadOrDefault<int>(reader, "XORKey"),
        .nameKey = text("DESKey"),
        .fileKey = text("FileDESEncryptorKey"),
        .fileIV = text("FileDESEncryptorIV"),
        .fileListName = text("encryptFileListName"),
        .fileListDigestName = text("encryptFileListMD5Name"),
        .nameMapName = text("encrypABDESName"),
        .extraName = text("encryptExtraName"),
        .customConfigName = text("encryptPkgCustomCfgName"),
        .serverArchiveName = text("encrypServerJsonName"),
    };
}

std::string PackageSettings::Encrypt(std::string_view text) const {
    try {
        // The settings hold key and IV as Base64, and the result is Base64 too, so an encrypted
        // file is still text. Both the decoding and the encrypting lie within the `try`, so a
        // failure of either names the settings file.
        return ToBase64(DesEncrypt(AsBytes(text), FromBase64(fileKey), FromBase64(fileIV)));
    } catch (const Error& error) {
        throw ContentError("{0}: FileDESEncryptorKey or FileDESEncryptorIV: {1}", source, error.what());
    }
}

bool AddFileListKey(SourceBundle& packaged, const ContentFolders& content, const SigningKey& key) {
    std::optional<Settings> settings = ReadSettings(content);
    if (!settings) return false;
    Json& document = settings->document;
    // An array or a plain value has no named entries to set, so it is refused here, with the
    // file's name.
    if (!document.is_object()) throw ContentError("{0}: the settings are no JSON object", settings->source);
    // Replaces an entry that the content brings, so the packaged settings carry the key that this
    // run signs with. The change is made to the document in memory, which is then written out as
    // new text.
    document[kFileListKey] = ToBase64(key.PublicKey());
    packaged.AddFile(kSettingsName, ToBytes(ToJsonText(document, kJsonIndent)), settings->folder);
    return true;
}

}  // namespace pack
