/*
 * Reads loose configuration files and pictures from the package folder. For a configuration, the
 * lookup of an encrypted name decides both which file is opened and whether its bytes are
 * decrypted before parsing. Read failures are rethrown with a message of the loader's own, so
 * callers see the path and the reason together.
 */
#include "launch/package/bundle_loaders.h"

#include "core/app_const.h"
#include "launch/client.h"
#include "launch/files/listed_path.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/render/textures/texture2d.h"

using namespace engine;
using OrvoFramework::AppConst;

namespace Kavo::Login {
namespace {

/// None for a file that is stored as it is.
std::optional<std::string> FindEncryptedName(const std::string& fileName) {
    // Only the two names below have an encrypted counterpart, and only while the client reports
    // encryption. Other names are read under their own name and parsed as plain text.
    if (!Client::CheckFileIsEncryptor()) return std::nullopt;
    if (fileName == AppConst::ExtraFileName) return Client::GetEncryptorExtraFileName();
    if (fileName == AppConst::PkgCustomCfgFileName) return Client::GetEncryptorPkgCustomCfgFileName();
    return std::nullopt;
}

/// `failure` is the error's text, with places for the path and the reason.
Bytes ReadPackageFile(const std::filesystem::path& path, std::string_view failure) {
    try {
        return Files::Read(path);
    } catch (const FileError& error) {
        // Still a `FileError`, so callers that catch by type are unaffected; the path fills {0}
        // and the original reason {1}.
        throw FileError(failure, path, error.what());
    }
}

}  // namespace

Json BundleConfigLoader::LoadBundleConfig(const std::string& fileName) {
    const std::optional<std::string> encryptedName = FindEncryptedName(fileName);
    const std::filesystem::path path = ListedPath(Roots::Package(), encryptedName.value_or(fileName));
    if (encryptedName) Log::Info("加密后的{0}文件路径:{1}", fileName, path);

    const Bytes bytes = ReadPackageFile(path, "加载包体配置失败，路径：{0}，错误：{1}");
    if (encryptedName) {
        Log::Info("加载包体配置成功，路径：{0}", path);  // its text is a secret
        // The parser gets the plain name in both branches, whichever file on disk was opened.
        return ParseJson(Client::DecryptorByBytes(bytes), fileName);
    }
    Log::Info("加载包体配置成功，路径：{0}，配置：\n{1}", path, AsText(bytes));
    return ParseJson(AsText(bytes), fileName);
}

Ref<Texture2D> BundleResourceLoader::LoadBundleTexture(const std::string& fileName) {
    const std::filesystem::path path = ListedPath(Roots::Package(), fileName);
    const Bytes bytes = ReadPackageFile(path, "加载包体图片失败，路径：{0}，错误：{1}");
    const Ref<Texture2D> texture = Texture2D::Create(1, 1);
    // Bytes that do not decode raise an error here, so the caller never receives the texture
    // without its picture.
    if (!texture->LoadImage(bytes)) throw FormatError("{0} is no PNG or JPEG picture", path);
    Log::Info("加载包体图片成功，路径：{0}", path);
    return texture;
}

}  // namespace Kavo::Login
