/*
 * Reads the text of a file list into a map of entries, writes such a map back as text, and
 * compares a bundle's bytes with its entry. Parsing bounds the sizes and tests the names before an
 * entry is stored, so the users of a parsed list need not repeat that.
 */
#include "launch/update/asset_bundle_md5.h"

#include "launch/files/listed_path.h"
#include "launch/files/md5_job.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"

using namespace engine;

namespace {

/// Far above any bundle, and low enough for the sum of a whole list to fit 64 bits.
constexpr std::int64_t kLargestSize = std::int64_t{1} << 40;
constexpr int kJsonIndent = 2;

}  // namespace

bool AssetBundleMD5::Matches(ByteView bytes) const {
    // The length is compared first, so bytes of another size are turned down without being hashed.
    return size == std::ssize(bytes) && EqualsIgnoreCase(MD5, MD5Job::Md5Sum(bytes));
}

std::int64_t AssetBundleMD5::GetFileSize(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Any error gives 0, so a file that cannot be read looks the same as an empty one.
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::string AssetBundleMD5::GenerateSrcAssetsMD5(const std::vector<std::string>& digests, size_t start, size_t count) {
    std::string joined;
    // From "aa", "bb", "cc", a start of 1 and a count of 2 give "bbcc" to hash.
    for (size_t i = 0; i < count; ++i) joined += digests.at(start + i);
    return MD5Job::Md5Sum(joined);
}

FileList ParseFileList(std::string_view text, const std::string& source) {
    const Json document = ParseJson(text, source);
    const ReadContext context{.source = source};
    FileList list;
    FieldReader(document, context).ForEachMember([&](const std::string& name, const FieldReader& entry) {
        // The path is not kept; building it is what rejects a name that leads out of the folder.
        ListedPath(source, name);
        const auto textOf = [&](std::string_view key) { return entry.Has(key) ? entry[key].ReadText() : ""; };
        list[name] = {textOf("name"), entry["size"].ReadInteger(0, kLargestSize), textOf("assetsMD5"), textOf("MD5")};
    });
    return list;
}

std::string FileListText(const FileList& list) {
    Json::object_t entries;
    entries.reserve(list.size());
    for (const auto& [name, entry] : list) {
        // The names are unique, so the search that an insertion by key makes can be saved.
        entries.emplace_back(
            name, Json{{"name", entry.name}, {"size", entry.size}, {"assetsMD5", entry.assetsMD5}, {"MD5", entry.MD5}});
    }
    return ToJsonText(std::move(entries), kJsonIndent);
}
