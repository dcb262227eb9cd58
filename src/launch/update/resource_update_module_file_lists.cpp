// The server's file list and the verify list.
#include "core/app_const.h"
#include "launch/client.h"
#include "launch/download/http_downloader.h"
#include "launch/files/md5_job.h"
#include "launch/launch_boxes.h"
#include "launch/package/package_file_list.h"
#include "launch/update/mirror_signature.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"

using namespace engine;
using KavoGame::Network::Deadline;
using OrvoFramework::AppConst;
using Module = ResourceUpdateModule;

namespace {

// In the platform folder: the server's list, its digest, and the verify list.
const std::string m_filsTextPathBase = AppConst::FilesSizeName;
const std::string m_filsTextMD5PathBase = AppConst::FilesMD5Name;
const std::string m_sFilesTextVerifyNamePath = AppConst::FilesTextVerifyName;
const std::string kSignatureName = m_filsTextPathBase + std::string(MirrorSignature::kSuffix);
const std::string kFailedCheckName = "CheckFileTxtMD5Ok";
constexpr int kAutomaticRetries = 5;
/// The digest file holds the list's MD5 in a line; a body far beyond is no digest, and is not stored.
constexpr std::int64_t kDigestLimit = 512;

std::int64_t LargestFileList() {
    const ResClientConfig& settings = Client::ResourceClientInfo();
    return settings.WithinLargestDownload(settings.LargestFileListDownload);
}

/// Empty when the file is missing or cannot be read.
Bytes ReadCached(const std::string& name) {
    const std::filesystem::path file = Module::CachedFile(name);
    Bytes bytes;
    if (Files::Exists(file)) RunGuarded(name, [&] { bytes = Files::Read(file); });
    return bytes;
}

/// A list with the two files that vouch for it, as downloaded or as stored.
struct CheckedFiles {
    Bytes list;
    Bytes digestFile;
    Bytes signature;
};

/// A list that matches the first line of its digest file, whose signature verifies and names what is expected, and
/// that parses; or none, and whether the signature was what refused it.
struct CheckedList {
    std::optional<FileList> list;
    bool isRefused = false;
};

/// `source` names the list in the log.
CheckedList ReadAndCheckFileListMD5(const CheckedFiles& files, const MirrorSignature::Expected& expected,
                                    std::string_view source) {
    const std::string_view text = WithoutByteOrderMark(AsText(files.digestFile));
    const std::string_view digest = Trim(text.substr(0, text.find('\n')));
    if (digest.empty() || files.list.empty()) return {};

    const std::string calculated = MD5Job::Md5Sum(files.list);
    Log::Info("ReadAndCheckFileListMD5: File=[{0}], Calc=[{1}]", digest, calculated);
    // A list and its digest that differ may be a mirror in the middle of an upload, and the next try may find both.
    if (digest != calculated) return {};
    if (!MirrorSignature::CheckWithPackageKey(files.list, files.signature, expected, source)) {
        return {.isRefused = !files.signature.empty()};
    }
    CheckedList checked;
    RunGuarded(m_filsTextPathBase, [&] { checked.list = ParseFileList(AsText(files.list), m_filsTextPathBase); });
    return checked;
}

CheckedFiles ReadCachedFiles() {
    return {ReadCached(m_filsTextPathBase), ReadCached(m_filsTextMD5PathBase), ReadCached(kSignatureName)};
}

void StoreFileList(const CheckedFiles& files) {
    if (ReadCached(m_filsTextPathBase) != files.list) {
        // The old manifest does not belong to the new list. Without it, a later start knows to finish this update.
        Files::Delete(Module::CachedFile(BundleNames::kPlatform));
        Module::SaveBytesToFile(m_filsTextPathBase, files.list);
    }
    if (ReadCached(m_filsTextMD5PathBase) != files.digestFile) {
        Module::SaveBytesToFile(m_filsTextMD5PathBase, files.digestFile);
    }
    // The next start believes the stored list only with its signature.
    if (ReadCached(kSignatureName) != files.signature) Module::SaveBytesToFile(kSignatureName, files.signature);
}

/// A list from the group's mirror, for the release that is installed now.
MirrorSignature::Expected ExpectedFromMirror() {
    return MirrorSignature::Expected::FileList(Single<UpdateState>().Group, Client::Version);
}

}  // namespace

Routine Module::DownloadAndWriteToFile(std::string name, Bytes& bytes) {
    const std::string file = Format("/{0}/{1}", BundleNames::kPlatform, name);
    const ResClientConfig& settings = Client::ResourceClientInfo();
    KavoGame::Network::HttpDownloader downloader({State().Url});
    // The version bundle, which the list checks once it has come.
    downloader.largestBody = settings.WithinLargestDownload(settings.LargestVersionDownload);
    downloader.resumes = true;
    downloader.ownWindow = KavoGame::Network::HttpDownloader::kBundleWindowSeconds;
    while (true) {
        co_await downloader.Download(file);
        if (downloader.error.empty()) break;
        Log::Warning("[DownloadAndWriteToFile]{0},{1}", file, downloader.error);
        co_await LaunchBoxes::ShowFailureAndWait(file);
    }
    bytes = std::move(downloader.bytes);
}

bool Module::IsFileListMd5Ok() {
    return State().m_IsFileListMD5Ok;
}

void Module::TryCheckFileTxt() {
    State().m_IsFileListMD5Ok = false;
    // Stored after its check, while the group and the release were known; the disk is trusted as it was.
    const auto stored = MirrorSignature::Expected::FileList(std::nullopt, std::nullopt);
    CheckedList checked = ReadAndCheckFileListMD5(ReadCachedFiles(), stored, CachedFile(m_filsTextPathBase).native());
    if (checked.list) ReadFileListJson(std::move(*checked.list));
}

void Module::ReadFileListJson(FileList checked) {
    State().m_ABFileList_Server = std::move(checked);
    State().m_IsFileListMD5Ok = true;
}

void Module::TryDownloadFileTxt(bool resetErrorCount) {
    State().m_IsFileListMD5Ok = false;
    if (resetErrorCount) m_TryCheckFileTxt_ErrorCount = 0;
    m_FileListDownload.Stop();
    m_FileListDownload = StartRoutine(DoDownloadFileTxt());
}

Routine Module::FetchPlatformFile(std::string name, Bytes& bytes, Deadline round, std::string& failedFile) {
    const std::string file = Format("/{0}/{1}", BundleNames::kPlatform, name);
    KavoGame::Network::HttpDownloader downloader({State().Url});
    downloader.deadline = round;
    const bool isDigest = name == m_filsTextMD5PathBase;
    downloader.largestBody = isDigest ? kDigestLimit : LargestFileList();
    // The list is checked against its digest once it has come.
    downloader.resumes = !isDigest;
    co_await downloader.Download(file);
    if (downloader.error.empty()) {
        bytes = std::move(downloader.bytes);
        co_return;
    }
    Log::Warning("[DownloadAndWriteToFile]{0},{1}", file, downloader.error);
    failedFile = file;
}

Routine Module::DoDownloadFileTxt() {
    Log::Info("DoDownloadFileTxt>>>,url:{0}", State().Url);
    if (State().Url.empty()) {
        Log::Error("DoDownloadFileTxt Error: url is null");
        co_return;
    }
    while (true) {
        const Deadline round = Deadline::In(Client::ResourceClientInfo().LaunchStepDeadline);
        FileListFetch outcome;
        while (true) {
            outcome = {};
            co_await DownloadFileListOnce(round, outcome);
            if (IsFileListMd5Ok() || !outcome.failedFile.empty() || outcome.isRefused || round.HasPassed()) break;
            co_await NextFrame();
            if (m_TryCheckFileTxt_ErrorCount++ >= kAutomaticRetries) break;
        }
        if (IsFileListMd5Ok()) co_return;
        co_await LaunchBoxes::ShowFailureAndWait(outcome.failedFile.empty() ? kFailedCheckName : outcome.failedFile);
        m_TryCheckFileTxt_ErrorCount = 0;
    }
}

Routine Module::DownloadFileListOnce(Deadline round, FileListFetch& outcome) {
    CheckedFiles files;
    co_await FetchPlatformFile(m_filsTextMD5PathBase, files.digestFile, round, outcome.failedFile);
    if (!outcome.failedFile.empty()) co_return;
    const std::string folder = Format("{0}/{1}/", State().Url, BundleNames::kPlatform);
    if (MirrorSignature::IsRequired()) co_await MirrorSignature::Fetch(folder + kSignatureName, files.signature, round);
    files.list = ReadCached(m_filsTextPathBase);
    const MirrorSignature::Expected expected = ExpectedFromMirror();
    CheckedList checked = ReadAndCheckFileListMD5(files, expected, CachedFile(m_filsTextPathBase).native());
    if (checked.list) {
        Log::Info("TryCheckFileTxt Ok ,need not download filelist");
    } else {
        Log::Info("TryCheckFileTxt fail ,need download filelist");
        co_await FetchPlatformFile(m_filsTextPathBase, files.list, round, outcome.failedFile);
        if (!outcome.failedFile.empty()) co_return;
        checked = ReadAndCheckFileListMD5(files, expected, folder + m_filsTextPathBase);
        outcome.isRefused = checked.isRefused;
        if (!checked.list) co_return;
    }

    const std::function<void()> store = [&] { StoreFileList(files); };
    co_await LaunchBoxes::StoreUntilDone(m_filsTextPathBase, store);
    ReadFileListJson(std::move(*checked.list));
}

const AssetBundleMD5* Module::FindServerEntry(const std::string& bundleName) {
    const FileList& list = ServerABFileList();
    auto found = list.find(bundleName);
    if (found == list.end()) found = list.find('"' + bundleName + '"');
    return found == list.end() ? nullptr : &found->second;
}

void Module::CopyFilsTextToFilesTextVerity() {
    const std::filesystem::path source = PackageFileList::Folder() + m_filsTextPathBase;
    if (Files::Exists(source) && !Files::Exists(CachedFile(m_sFilesTextVerifyNamePath))) {
        Files::WriteUnsynced(CachedFile(m_sFilesTextVerifyNamePath), Files::Read(source));
    }
}

void Module::ReadFileListJsonVerify() {
    State().m_ABFileList_SPath = PackageFileList::Read();
    State().m_ABFileList_Verify.clear();
    const Bytes text = ReadCached(m_sFilesTextVerifyNamePath);
    if (text.empty()) return;
    try {
        State().m_ABFileList_Verify = ParseFileList(AsText(text), m_sFilesTextVerifyNamePath);
    } catch (const Error& error) {
        Log::Warning("[ResourceUpdate]the verify list counts as empty: {0}", error.what());
    }
}

void Module::AddToFileTxtVerify(const std::string& name) {
    const AssetBundleMD5* checked = FindServerEntry(name);
    if (!checked || !Files::Exists(CachedFile(name))) {
        Log::Error("AddToFileTxtVerify check file can't  find {0}", CachedFile(name));
        return;
    }
    State().m_ABFileList_Verify[name] = {name, checked->size, checked->assetsMD5, checked->MD5};
}

void Module::SaveFileTxtVerify() {
    // A power cut may bring back an earlier list or an empty one, and neither vouches for a wrong file.
    Files::WriteUnsynced(CachedFile(m_sFilesTextVerifyNamePath), AsBytes(FileListText(State().m_ABFileList_Verify)));
}

void Module::WithdrawPatchFilesFromVerify() {
    // A kill between storing a bundle and recording it would leave the old entry standing for the new file.
    FileList& verified = State().m_ABFileList_Verify;
    for (const std::string& name : PatchABFileDiffList()) {
        if (verified.contains(name)) verified[name] = {.name = name};
    }
    Files::WriteText(CachedFile(m_sFilesTextVerifyNamePath), FileListText(verified));
}
