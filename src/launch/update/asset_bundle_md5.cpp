#include "launch/update/asset_bundle_md5.h"

#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/os/crypto.h"

using namespace engine;

bool AssetBundleMD5::Matches(ByteView bytes) const {
    return size == std::ssize(bytes) && EqualsIgnoreCase(MD5, Md5Text(bytes));
}

FileList ParseFileList(std::string_view text, const std::string& source) {
    const Json document = ParseJson(text, source);
    const ReadContext context{.source = source};
    FileList list;
    FieldReader(document, context).ForEachMember([&](const std::string& name, const FieldReader& entry) {
        const auto textOf = [&](std::string_view key) { return entry.Has(key) ? entry[key].ReadText() : ""; };
        list[name] = {textOf("name"), entry["size"].ReadInteger(0, INT64_MAX), textOf("assetsMD5"), textOf("MD5")};
    });
    return list;
}
