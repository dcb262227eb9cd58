#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "core/bundles/asset_bundle_module.h"
#include "devserver/mirror_server.h"
#include "launch/update/bundle_load_manager.h"
#include "launch/update/resource_update_module.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/engine.h"
#include "support/content/test_content.h"

namespace engine {
namespace {

constexpr int kBundleCount = 200;
constexpr size_t kBundleSize = (100 << 20) / kBundleCount;
constexpr long kReceiveBufferSize = 256 * 1024;  // as the client's
constexpr int kPollMilliseconds = 100;

/// The bundles on a loopback server, and an empty data folder to put them in.
struct PatchRig {
    PatchRig() {
        Log::SetConsoleLevel(LogLevel::Error);
        Roots::Set(Roots::Package(), data.Path());
        content.Write("bundles/first/a.txt", "a").Pack();
        for (int i = 0; i < kBundleCount; ++i) {
            const std::string name = Format("bundle{0}.orvo3d", i);
            const Bytes bytes = SecureRandomBytes(kBundleSize);
            Files::WriteUnsynced(content.BundleFile(name), bytes);
            list[name] = {.name = name, .size = std::ssize(bytes), .MD5 = Md5Text(bytes)};
        }
        server.emplace(content.Mirror(), 0);
    }

    void ClearDownloads(benchmark::State& state) const {
        state.PauseTiming();
        Files::DeleteFolder(ResourceUpdateModule::DPath_Url());
        state.ResumeTiming();
    }

    TempFolder data;
    Engine engine;
    TestContent content;
    FileList list;
    std::optional<devserver::MirrorServer> server;
};

void patch(benchmark::State& state) {
    PatchRig rig;
    UpdateState& update = Single<UpdateState>();
    update.m_ClientVersionType = ClientVersionNewType::SPathNew;
    update.m_ABFileList_Server = rig.list;
    for (const auto& [name, entry] : rig.list) update.m_PatchABFileDiffList.push_back(name);
    update.NeedDownloadSize = kBundleCount * kBundleSize;
    ResourceUpdateModule::LoadSPathABManifestFile();
    AssetBundleModule::SetSourceAssetBundleURL(rig.server->Url());
    AssetBundleModule::Initialize();

    const Ref<BundleLoadManager> manager = BundleLoadManager::GetInst();
    for (auto _ : state) {
        rig.ClearDownloads(state);
        update.m_ABFileList_Verify.clear();
        const RoutineHandle download = manager->StartRoutine(manager->TryDownLoadPatchAB());
        while (download.IsRunning()) rig.engine.Step();
    }
    if (update.m_ABFileList_Verify.size() != kBundleCount) state.SkipWithError("bundles are missing");
}
BENCHMARK(patch)->UseRealTime()->Unit(benchmark::kMillisecond);

struct PlainTransfer {
    const AssetBundleMD5* entry;
    std::string body;
};

size_t Append(char* data, size_t, size_t size, void* transfer) {
    static_cast<PlainTransfer*>(transfer)->body.append(data, size);
    return size;
}

CURL* Begin(CURLM* multi, const std::string& url, PlainTransfer& transfer) {
    CURL* handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(multi, handle);
    return handle;
}

/// Returns how many files matched their digests and were stored.
int PatchPlainly(CURLM* multi, const PatchRig& rig) {
    const std::filesystem::path folder = ResourceUpdateModule::DPath_Url_WithPlatformName();
    std::map<CURL*, std::unique_ptr<PlainTransfer>> running;
    int stored = 0;
    for (auto next = rig.list.begin(); next != rig.list.end() || !running.empty();) {
        for (; next != rig.list.end() && running.size() < BundleLoadManager::m_MaxDownloadNum; ++next) {
            auto transfer = std::make_unique<PlainTransfer>(&next->second);
            CURL* handle = Begin(multi, rig.server->Url() + "Android/" + next->first, *transfer);
            running[handle] = std::move(transfer);
        }

        int count = 0;
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto finished = running.extract(message->easy_handle);
            curl_multi_remove_handle(multi, finished.key());
            curl_easy_cleanup(finished.key());
            const PlainTransfer& transfer = *finished.mapped();
            if (Md5Text(AsBytes(transfer.body)) != transfer.entry->MD5) continue;
            Files::Write(folder / transfer.entry->name, AsBytes(transfer.body));
            ++stored;
        }
    }
    return stored;
}

void patch_baseline(benchmark::State& state) {
    PatchRig rig;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    for (auto _ : state) {
        rig.ClearDownloads(state);
        if (PatchPlainly(multi.get(), rig) != kBundleCount) state.SkipWithError("bundles are missing");
    }
}
BENCHMARK(patch_baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
