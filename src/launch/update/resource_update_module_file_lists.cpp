// The server's file list and the verify list.
#include "core/app_const.h"
#include "launch/download/http_downloader.h"
#include "launch/files/md5_job.h"
#include "launch/launch_boxes.h"
#include "launch/package/package_file_list.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"

using namespace engine;
using OrvoFramework::AppConst;
using Module = ResourceUpdateModule;

namespace {

const std::string kListFile = AppConst::FilesSizeName;
const std::string kDigestFile = AppConst::FilesMD5Name;
const std::string kVerifyFile = AppConst::FilesTextVerifyName;
const std::string kFailedCheckName = "CheckFileTxtMD5Ok";
constexpr int kAutomaticRetries = 5;

UpdateState& State() {
    return Single<UpdateState>();
}

/// Empty when the file is missing or cannot be read.
Bytes ReadCached(const std::string& name) {
    const std::filesystem::path file = Module::CachedFile(name);
    Bytes bytes;
    if (Files::Exists(file)) RunGuarded(name, [&] { bytes = Files::Read(file); });
    return bytes;
}

/// None unless the list matches the first line of its digest file and parses.
std::optional<FileList> ReadAndCheckFileListMD5(const Bytes& list, const Bytes& digestFile) {
    const std::string_view text = WithoutByteOrderMark(AsText(digestFile));
    const std::string_view expected = Trim(text.substr(0, text.find('\n')));
    if (expected.empty() || list.empty()) return std::nullopt;

    const std::string calculated = MD5Job::Md5Sum(list);
    Log::Info("ReadAndCheckFileListMD5: File=[{0}], Calc=[{1}]", expected, calculated);
    std::optional<FileList> parsed;
    if (expected == calculated) RunGuarded(kListFile, [&] { parsed = ParseFileList(AsText(list), kListFile); });
    return parsed;
}

void UseAsServerList(FileList list) {
    State().m_ABFileList_Server = std::move(list);
    State().m_IsFileListMD5Ok = true;
}

void StoreFileList(const Bytes& list, const Bytes& digestFile) {
    if (ReadCached(kListFile) != list) {
        // The old manifest does not belong to the new list. Without it, a later start knows to finish this update.
        Files::Delete(Module::CachedFile(BundleNames::kPlatform));
        Module::SaveBytesToFile(kListFile, list);
    }
    if (ReadCached(kDigestFile) != digestFile) Module::SaveBytesToFile(kDigestFile, digestFile);
}

}  // namespace

Routine Module::DownloadAndWriteToFile(std::string name, Bytes& bytes) {
    const std::string file = Format("/{0}/{1}", BundleNames::kPlatform, name);
    KavoGame::Network::HttpDownloader downloader({State().Url});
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
    if (auto list = ReadAndCheckFileListMD5(ReadCached(kListFile), ReadCached(kDigestFile))) {
        UseAsServerList(std::move(*list));
    }
}

void Module::TryDownloadFileTxt(bool resetErrorCount) {
    State().m_IsFileListMD5Ok = false;
    if (resetErrorCount) m_TryCheckFileTxt_ErrorCount = 0;
    m_FileListDownload.Stop();
    m_FileListDownload = StartRoutine(DoDownloadFileTxt());
}

Routine Module::DoDownloadFileTxt() {
    Log::Info("DoDownloadFileTxt>>>,url:{0}", State().Url);
    if (State().Url.empty()) {
        Log::Error("DoDownloadFileTxt Error: url is null");
        co_return;
    }
    while (true) {
        co_await DownloadFileListOnce();
        if (IsFileListMd5Ok()) co_return;
        co_await NextFrame();
        if (m_TryCheckFileTxt_ErrorCount++ < kAutomaticRetries) continue;
        co_await LaunchBoxes::ShowFailureAndWait(kFailedCheckName);
        m_TryCheckFileTxt_ErrorCount = 0;
    }
}

Routine Module::DownloadFileListOnce() {
    Bytes digestFile;
    co_await DownloadAndWriteToFile(kDigestFile, digestFile);
    Bytes bytes = ReadCached(kListFile);
    std::optional<FileList> list = ReadAndCheckFileListMD5(bytes, digestFile);
    if (list) {
        Log::Info("TryCheckFileTxt Ok ,need not download filelist");
    } else {
        Log::Info("TryCheckFileTxt fail ,need download filelist");
        co_await DownloadAndWriteToFile(kListFile, bytes);
        list = ReadAndCheckFileListMD5(bytes, digestFile);
        if (!list) co_return;
    }

    const std::function<void()> store = [&] { StoreFileList(bytes, digestFile); };
    co_await LaunchBoxes::StoreUntilDone(kListFile, store);
    UseAsServerList(std::move(*list));
}

const AssetBundleMD5* Module::FindServerEntry(const std::string& bundleName) {
    const FileList& list = State().m_ABFileList_Server;
    auto found = list.find(bundleName);
    if (found == list.end()) found = list.find('"' + bundleName + '"');
    return found == list.end() ? nullptr : &found->second;
}

void Module::CopyFilsTextToFilesTextVerity() {
    const std::filesystem::path source = PackageFileList::Folder() + kListFile;
    if (Files::Exists(source) && !Files::Exists(CachedFile(kVerifyFile))) {
        Files::WriteUnsynced(CachedFile(kVerifyFile), Files::Read(source));
    }
}

void Module::ReadFileListJsonVerify() {
    State().m_ABFileList_SPath = PackageFileList::Read();
    State().m_ABFileList_Verify.clear();
    const Bytes text = ReadCached(kVerifyFile);
    if (text.empty()) return;
    try {
        State().m_ABFileList_Verify = ParseFileList(AsText(text), kVerifyFile);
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
    Files::WriteUnsynced(CachedFile(kVerifyFile), AsBytes(FileListText(State().m_ABFileList_Verify)));
}

void Module::WithdrawPatchFilesFromVerify() {
    // A kill between storing a bundle and recording it would leave the old entry standing for the new file.
    FileList& verified = State().m_ABFileList_Verify;
    for (const std::string& name : State().m_PatchABFileDiffList) {
        if (verified.contains(name)) verified[name] = {.name = name};
    }
    Files::WriteText(CachedFile(kVerifyFile), FileListText(verified));
}
