/*
 * Reads the bundle list and its digest from the package's platform folder. Both go through
 * `ReadText`, which picks the plain or encrypted file name and turns failures into an empty text;
 * `Read` then parses the list.
 */
#include "launch/package/package_file_list.h"

#include "core/app_const.h"
#include "launch/client.h"
#include "launch/package/streaming_assets_loader.h"
#include "platform/assets/bundle_names.h"

using namespace engine;
using OrvoFramework::AppConst;

namespace PackageFileList {
namespace {

std::string ReadText(const std::string& plainName, const std::string& encryptedName, std::string_view encryptedLog) {
    const bool isEncrypted = Client::CheckFileIsEncryptor();
    const std::string path = Folder() + (isEncrypted ? encryptedName : plainName);
    if (isEncrypted) Log::Info("{0}{1}", encryptedLog, path);
    std::string text;
    // Two failures end in the same empty text: an unreadable file gives no value, and a failed
    // decryption throws before `text` is assigned.
    RunGuarded(path, [&] { text = StreamingAssetsLoader::LoadString(path, isEncrypted).value_or(""); });
    return text;
}

}  // namespace

std::string Folder() {
    return Format("{0}/{1}/", StreamingAssetsLoader::StreamingAssetPath(), BundleNames::kPlatform);
}

FileList Read() {
    const std::string name = AppConst::FilesSizeName;
    const std::string text = ReadText(name, Client::GetEncryptorFileListName(), "加密后FileList.json的文件路径:");
    FileList list;
    // Empty text skips the parser, since `ReadText` has already dealt with that failure. If
    // parsing throws, `list` stays empty.
    if (!text.empty()) RunGuarded("the package's file list", [&] { list = ParseFileList(text, name); });
    return list;
}

std::string ReadDigest() {
    return ReadText(AppConst::FilesMD5Name, Client::GetEncryptorFileListMD5Name(), "加密的FileList.json.md5文件路径:");
}

}  // namespace PackageFileList
