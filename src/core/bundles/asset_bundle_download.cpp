#include "core/bundles/asset_bundle_download.h"

#include <fstream>

#include "core/bundles/asset_bundle_module.h"
#include "launch/download/http_downloader.h"
#include "launch/files/md5_job.h"
#include "launch/update/mirror_signature.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/os/draft_file.h"
#include "platform/os/safe_path.h"
#include "platform/os/zip_archive.h"

using namespace engine;
using KavoGame::Network::HttpDownloader;

namespace {

bool HoldsManifest(const Bytes& bytes) {
    const auto bundle = AssetBundle::LoadFromMemory(bytes);
    if (!bundle) return false;
    const bool holdsManifest =
        static_cast<bool>(bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName));
    bundle->Unload(true);
    return holdsManifest;
}

/// Empty when the archive opens, none of whose entries inflates past the bound.
template <class Archive>
std::string WhyNotOpenable(const Archive& archive) {
    try {
        const ZipReader reader(archive);
        return "";
    } catch (const ZipError& error) {
        return error.what();
    }
}

/// Whether the file is the one that the entry describes, read piece by piece.
bool IsListedFile(const AssetBundleMD5& listed, const std::filesystem::path& file) {
    if (AssetBundleMD5::GetFileSize(file) != listed.size) return false;
    std::ifstream stream(file, std::ios::binary);
    return stream && EqualsIgnoreCase(listed.MD5, MD5Job::Md5Sum(stream));
}

}  // namespace

AssetBundleDownload::AssetBundleDownload(std::string _sAssetBundleName, DownloadCallBack _kCallBack,
                                         AssetBundleLoadCallBack _kLoadCallBack)
    : name(std::move(_sAssetBundleName)), url(AssetBundleModule::BaseDownloadingURL) {
    AddCallBack(std::move(_kCallBack), std::move(_kLoadCallBack));
    Start();
}

void AssetBundleDownload::AddCallBack(DownloadCallBack _kCallBack, AssetBundleLoadCallBack _kLoadCallBack) {
    if (_kCallBack) m_kCallBack.push_back(std::move(_kCallBack));
    if (_kLoadCallBack) m_kLoadCallBack.push_back(std::move(_kLoadCallBack));
}

void AssetBundleDownload::Start() {
    m_IsUnstored = false;
    m_download = std::make_shared<HttpDownloader>(std::vector{url});
    const AssetBundleMD5* listed = ResourceUpdateModule::FindServerEntry(name);
    if (listed && listed->size > 0) m_download->largestBody = m_download->expectedSize = listed->size;
    // The list's digest checks what comes, so a try may go on from where the last one stopped.
    m_download->resumes = true;
    m_download->ownWindow = HttpDownloader::kBundleWindowSeconds;
    // A patch bundle goes to disk as it comes, so that memory does not grow with the bundles; the manifest, which is
    // opened before it is stored, comes into memory.
    if (!IsManifest()) {
        try {
            m_download->draftFor = ResourceUpdateModule::CachedFile(name);
        } catch (const PathError& error) {
            // A listed name with no place in the download folder is fetched no more than it could be stored.
            Refuse(error.what());
            return;
        }
    }
    m_Transfer = AssetBundleModule::GetInst()->StartRoutine(m_download->Download(name));
}

void AssetBundleDownload::Refuse(const std::string& refusal) {
    Log::Error("[AssetBundleDownload]{0}{1} is refused: {2}", url, name, refusal);
    m_download->error = refusal;
    m_download->isDone = true;
}

bool AssetBundleDownload::IsDone() const {
    return m_download && m_download->isDone;
}

float AssetBundleDownload::GetProgress() const {
    return m_download ? m_download->progress : 0;
}

bool AssetBundleDownload::IsManifest() const {
    return name == BundleNames::kPlatform;
}

bool AssetBundleDownload::IsGenuine(const DraftFile& draft) const {
    const AssetBundleMD5* listed = ResourceUpdateModule::FindServerEntry(name);
    return listed && IsListedFile(*listed, draft.Path());
}

bool AssetBundleDownload::IsGenuine(const Bytes& bytes) const {
    const AssetBundleMD5* listed = ResourceUpdateModule::FindServerEntry(name);
    if (listed && !listed->Matches(bytes)) return false;
    // Lists without a signature may leave the manifest out; a signed one must vouch for it too.
    if (!listed && (!IsManifest() || MirrorSignature::IsRequired())) return false;
    return !IsManifest() || HoldsManifest(bytes);
}

bool AssetBundleDownload::OnFinish() {
    if (!m_download->error.empty()) return false;
    m_IsUnstored = true;
    DraftFile* const draft = m_download->draft.get();
    if (draft ? !IsGenuine(*draft) : !IsGenuine(m_download->bytes)) {
        Log::Error("[AssetBundleDownload]{0}{1} is not the file that the server lists", url, name);
        return false;
    }
    const std::string refusal = draft ? WhyNotOpenable(draft->Path()) : WhyNotOpenable(m_download->bytes);
    if (!refusal.empty()) {
        Log::Error("[AssetBundleDownload]{0}{1} is refused: {2}", url, name, refusal);
        return false;
    }

    if (draft) {
        ResourceUpdateModule::StoreDraft(name, *draft);
    } else if (IsManifest()) {
        StoreAndOpenManifest(m_download->bytes);
    } else {
        ResourceUpdateModule::SaveBytesToFile(name, m_download->bytes);
    }
    m_IsUnstored = false;
    return true;
}

void AssetBundleDownload::StoreAndOpenManifest(const Bytes& bytes) {
    const std::string storedName = ResourceUpdateModule::SaveNetAssetBundleManifestToCache(bytes);
    const auto tellAll = [callbacks = m_kLoadCallBack](LoadedAB& bundle) {
        for (const auto& _kCallBack : callbacks) RunGuarded("[AssetBundleDownload]", [&] { _kCallBack(bundle); });
    };
    for (const DownloadCallBack& open : m_kCallBack) open(storedName, "", LoadedABType::RESIDENT, tellAll);
}

void AssetBundleDownload::Retry() {
    if (IsDone() && (m_IsUnstored || !m_download->error.empty())) Start();
}

void AssetBundleDownload::Clear() {
    m_Transfer.Stop();
    m_download.reset();
}
