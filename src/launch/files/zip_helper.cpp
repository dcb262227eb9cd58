/*
 * Packs files into zip archives, unpacks them, and wraps the digest and cipher calls. Packing
 * gathers its entries in memory and writes the archive in one go. Unpacking either finds one entry
 * by its bare file name or lays the entries out below a folder, at places that ListedPath works
 * out.
 */
#include "launch/files/zip_helper.h"

#include "core/app_const.h"
#include "launch/client.h"
#include "launch/files/listed_path.h"
#include "platform/base/strings.h"
#include "platform/os/clocks.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;

namespace {

constexpr std::string_view kSeparators = "/\\";

std::string_view FileNameOf(std::string_view path) {
    // With no separator, npos + 1 wraps to 0 and the whole path is the name; a\b/c.json gives
    // c.json, and a/ gives an empty name.
    return path.substr(path.find_last_of(kSeparators) + 1);
}

ZipEntry EntryOf(const std::filesystem::path& file, std::string_view name) {
    if (!Files::Exists(file)) throw FileError("指定要压缩的文件: {0} 不存在!", file);
    return {std::string(name), Files::Read(file), Clocks::LocalNow()};
}

std::vector<ZipEntry> ZipSetp(const std::filesystem::path& folder) {
    std::vector<ZipEntry> entries;
    for (const std::filesystem::path& file : Files::ListRecursively(folder)) {
        // sub/a.txt is stored as sub\a.txt, which ListedPath turns back when unpacking.
        entries.push_back(EntryOf(file, ReplaceAll(file.lexically_relative(folder).native(), "/", "\\")));
    }
    return entries;
}

}  // namespace

std::optional<Bytes> ZipHelper::UnZipToBytesFromLocalServerJsonZipFile(const std::string& name) {
    const std::string_view target = FileNameOf(name);
    const Path file =
        Roots::Package() / (Client::CheckFileIsEncryptor() ? Client::GetServerJsonName().value_or("")
                                                           : OrvoFramework::AppConst::LocalServerJsonZipFileName);
    try {
        Bytes archive = Files::Read(file);
        Log::Info("读取配置{0}成功，路径：{1}，配置大小：{2}", target, file, archive.size());
        return UnZipToBuffer(ZipReader(std::move(archive)), target);
    } catch (const FileError& error) {
        // Only a FileError becomes an empty result here; an error of another type goes on to the
        // caller.
        Log::Error("读取配置{0}失败，路径：{1}，错误：{2}", target, file, error.what());
        return std::nullopt;
    }
}

std::optional<Bytes> ZipHelper::UnZipToBuffer(const ZipReader& archive, std::string_view targetFileName) {
    for (size_t i = 0; i < archive.EntryCount(); ++i) {
        if (FileNameOf(archive.EntryName(i)) != targetFileName) continue;
        Bytes bytes;
        RunGuarded(targetFileName, [&] { bytes = archive.Read(i); });
        // An entry that yields no bytes is passed over, so a later one of the same name may still
        // answer.
        if (!bytes.empty()) return bytes;
    }
    return std::nullopt;
}

std::optional<Bytes> ZipHelper::UnZipToBufferFromFile(const Path& zipedFile, std::string_view targetFileName) {
    return UnZipToBuffer(ZipReader(zipedFile), targetFileName);
}

void ZipHelper::UnZip(const ZipReader& archive, const Path& strDirectory, bool overWrite) {
    const Path folder = strDirectory.empty() ? std::filesystem::current_path() : strDirectory;
    std::vector<Path> places;
    // The places are all worked out before the first write, so a name that ListedPath refuses
    // throws with nothing unpacked.
    for (size_t i = 0; i < archive.EntryCount(); ++i) places.push_back(ListedPath(folder, archive.EntryName(i)));

    for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i].has_filename()) {
            Files::CreateFolder(places[i]);
        } else if (overWrite || !Files::Exists(places[i])) {
            Files::Write(places[i], archive.Read(i));
        }
    }
}

void ZipHelper::UnZip(const Path& zipedFile, const Path& strDirectory, bool overWrite) {
    UnZip(ZipReader(zipedFile), strDirectory, overWrite);
}

void ZipHelper::ZipFile(const Path& file, const Path& zipedFile, int iLevel) {
    ZipFiles({file}, zipedFile, nullptr, 0, iLevel);
}

void ZipHelper::ZipFiles(const std::vector<Path>& filenames, const Path& zipedFile,
                         const std::function<void(int)>& kCallback, int iEncodeValue, int iLevel) {
    std::vector<ZipEntry> entries;
    for (const Path& file : filenames) {
        // Folders are dropped from the names: a/x.txt and b/x.txt both go in as x.txt.
        entries.push_back(EntryOf(file, FileNameOf(file.native())));
        // Masked before packing, and UnZip does not take the mask off, so whoever unpacks needs
        // the same value.
        XorMask(entries.back().content, iEncodeValue);
        // Counts the files read and masked: three files give 1, 2 and 3, before the archive is
        // written.
        if (kCallback) kCallback(static_cast<int>(entries.size()));
    }
    Files::Write(zipedFile, WriteZip(entries, iLevel));
}

void ZipHelper::ZipFileDirectory(const Path& folder, const Path& zipedFile) {
    if (!Files::FolderExists(folder)) throw FileError("there is no folder {0} to pack", folder);
    Files::Write(zipedFile, WriteZip(ZipSetp(folder)));
}

std::string ZipHelper::GetMD5HashFromFile(ByteView bytes) {
    return Md5Text(bytes);
}

std::string ZipHelper::EncryptString(std::string_view text, std::string_view key, std::string_view iv) {
    // Key and iv arrive as Base64 text and the result leaves as Base64; DecryptString undoes the
    // steps in reverse with the same pair.
    return ToBase64(DesEncrypt(AsBytes(text), FromBase64(key), FromBase64(iv)));
}

std::string ZipHelper::DecryptString(std::string_view text, std::string_view key, std::string_view iv) {
    return ToText(DesDecrypt(FromBase64(text), FromBase64(key), FromBase64(iv)));
}
