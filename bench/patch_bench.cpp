/*
 * Times downloading 100 MiB of bundles from a loopback server into an empty folder. The first case
 * runs the client's own update routine by stepping the engine; the second fetches the same files
 * with libcurl, checks their digests and writes them. Each case builds a PatchRig, which supplies
 * the packed bundles, their list, the server and the data folder. Downloads are deleted before
 * each iteration, outside the timing. A case that stores fewer than all the bundles ends with an
 * error instead of a time.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <mutex>

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/bundle_hooks.h"
#include "devserver/mirror_server.h"
#include "launch/update/bundle_load_manager.h"
#include "launch/update/resource_update_module.h"
#include "platform/base/scope_exit.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/engine.h"
#include "support/content/test_content.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBundleCount = 200;
// 104,857,600 / 200 = 524,288 bytes, or 512 KiB for each bundle.
constexpr size_t kPayloadSize = (100 << 20) / kBundleCount;
constexpr long kReceiveBufferSize = 256 * 1024;  // as the client's
constexpr int kPollMilliseconds = 100;
/// Far past what 100 MiB take over loopback, and short of the deadline that `scripts/speed --check` gives a case.
constexpr auto kPatchDeadline = std::chrono::seconds(60);

std::string BundleName(int index) {
    return Format("bundle{0}.orvo3d", index);
}

/// Bundles of random bytes, as the packer makes them. Packing 100 MiB takes seconds, so a process packs them once
/// for both cases. It needs a running engine.
const TestContent& PackedBundles() {
    // A local static is built on the first call, so the later case gets the bundles that the
    // earlier one packed.
    static const std::unique_ptr<TestContent> content = [] {
        auto packed = std::make_unique<TestContent>();
        for (int i = 0; i < kBundleCount; ++i)
            packed->Write(Format("bundles/bundle{0}/payload.bytes", i), SecureRandomBytes(kPayloadSize));
        packed->Pack();
        return packed;
    }();
    return *content;
}

/// The last error that the log heard, from any thread.
class LastError {
public:
    LastError()
        : m_Listener([this](LogLevel level, std::string_view message) {
              if (level != LogLevel::Error) return;
              // The listener may run on another thread while Get copies the text, so both hold the
              // mutex.
              const std::scoped_lock lock(m_Mutex);
              m_Text = message;
          }) {}

    std::string Get() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Text.empty() ? "nothing was logged" : m_Text;
    }

private:
    mutable std::mutex m_Mutex;
    std::string m_Text;
    LogListener m_Listener;  // last, so that it is gone before what it writes to
};

/// The packed bundles on a loopback server, their file list, and an empty data folder to put them in.
struct PatchRig {
    PatchRig() {
        Log::SetConsoleLevel(LogLevel::Error);
        Roots::Set(content.Package(), data.Path());
        for (int i = 0; i < kBundleCount; ++i) {
            const std::string name = BundleName(i);
            const Bytes bytes = Files::Read(content.BundleFile(name));
            // Size and digest come from the packed file itself, so the list agrees with what the
            // server hands out.
            list[name] = {.name = name, .size = std::ssize(bytes), .MD5 = Md5Text(bytes)};
            totalSize += std::ssize(bytes);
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
    // Members are built in the order they are declared. This one stands after the engine because
    // packing needs it running.
    const TestContent& content = PackedBundles();
    FileList list;
    std::int64_t totalSize = 0;
    std::optional<devserver::MirrorServer> server;
};

/// Steps the engine until the update has stored every bundle. Otherwise it is stopped, and the text says why.
std::optional<std::string> RunUpdate(PatchRig& rig, BundleLoadManager& manager, const UpdateState& update) {
    // Made anew for each run, so an error from an earlier run is not given as the cause of this
    // one.
    const LastError lastError;
    bool isWaitingForRetry = false;  // the client would now ask the player to try again
    auto& showRetryBox = Single<BundleHooks>().showRetryBox;
    showRetryBox = [&](const std::string&, const std::function<void()>&) { isWaitingForRetry = true; };
    // The hook refers to a local variable and outlives this function unless it is cleared. This
    // guard is declared after that variable and so runs before it is gone, on each way out.
    const ScopeExit forgetHook([&] { showRetryBox = nullptr; });

    const RoutineHandle download = manager.StartRoutine(manager.TryDownLoadPatchAB());
    const Clock::time_point deadline = Clock::now() + kPatchDeadline;
    while (download.IsRunning() && !isWaitingForRetry && Clock::now() < deadline) rig.engine.Step();

    const size_t stored = update.m_ABFileList_Verify.size();
    // Still running here means that the loop gave up, either because a retry was asked for or
    // because time ran out.
    if (download.IsRunning()) {
        download.Stop();
        const std::string cause = isWaitingForRetry ? lastError.Get() : "the deadline passed";
        return Format("the update stopped with {0} of {1} bundles stored: {2}", stored, kBundleCount, cause);
    }
    // The routine can also end by itself with bundles lacking, so its end alone does not count as
    // success.
    if (stored != kBundleCount)
        return Format("the update ended with {0} of {1} bundles stored: {2}", stored, kBundleCount, lastError.Get());
    return std::nullopt;
}

void patch(benchmark::State& state) {
    PatchRig rig;
    UpdateState& update = Single<UpdateState>();
    update.m_ClientVersionType = ClientVersionNewType::SPathNew;
    update.m_ABFileList_Server = rig.list;
    for (const auto& [name, entry] : rig.list) update.m_PatchABFileDiffList.push_back(name);
    update.NeedDownloadSize = rig.totalSize;
    ResourceUpdateModule::LoadSPathABManifestFile();
    AssetBundleModule::SetSourceAssetBundleURL(rig.server->Url());
    AssetBundleModule::Initialize();

    const Ref<BundleLoadManager> manager = BundleLoadManager::GetInst();
    for (auto _ : state) {
        rig.ClearDownloads(state);
        // RunUpdate counts the entries of this list as stored bundles. Those of the last iteration
        // would count again although their files have just been deleted.
        update.m_ABFileList_Verify.clear();
        if (const auto failure = RunUpdate(rig, *manager, update)) {
            state.SkipWithError(failure->c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}
// Real time, because much of a download is waiting, which the CPU time of this thread does not
// show.
BENCHMARK(patch)->UseRealTime()->Unit(benchmark::kMillisecond);

// One file on its way. The body is gathered whole in memory, since the digest can be checked only
// at the end. The entry points into the rig's list, which outlives the transfer.
struct PlainTransfer {
    const AssetBundleMD5* entry;
    std::string body;
};

struct PlainPatch {
    int stored = 0;
    std::string lastFailure;
};

// The write callback of libcurl, whose second argument is always 1, so the third is the number of
// bytes. Returning less than that would abort the transfer.
size_t Append(char* data, size_t, size_t size, void* transfer) {
    static_cast<PlainTransfer*>(transfer)->body.append(data, size);
    return size;
}

CURL* Begin(CURLM* multi, const std::string& url, PlainTransfer& transfer) {
    CURL* handle = curl_easy_init();
    // libcurl keeps its own copy of the URL, so the caller may pass a temporary string.
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Bypasses any proxy set in the environment, which would stand between the client and the
    // loopback server.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(multi, handle);
    return handle;
}

void End(CURLM* multi, CURL* handle) {
    // The handle has to leave the multi handle before it is destroyed.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
}

/// Fetches every listed file, ten at a time as the client does, and stores those that match their digests.
PlainPatch PatchPlainly(CURLM* multi, const PatchRig& rig) {
    const std::filesystem::path folder = ResourceUpdateModule::DPath_Url_WithPlatformName();
    const Clock::time_point deadline = Clock::now() + kPatchDeadline;
    std::map<CURL*, std::unique_ptr<PlainTransfer>> running;
    PlainPatch result;
    // Goes on while files wait to be started or transfers are still under way.
    for (auto next = rig.list.begin(); next != rig.list.end() || !running.empty();) {
        if (Clock::now() >= deadline) {
            result.lastFailure = "the deadline passed";
            break;
        }
        for (; next != rig.list.end() && running.size() < BundleLoadManager::m_MaxDownloadNum; ++next) {
            // On the heap, because libcurl holds the address of the transfer while its owner moves
            // into the map.
            auto transfer = std::make_unique<PlainTransfer>(&next->second);
            CURL* handle = Begin(multi, rig.server->Url() + "Android/" + next->first, *transfer);
            running[handle] = std::move(transfer);
        }

        int count = 0;
        // Waits for at most 100 ms, so the deadline above is looked at even when no data comes.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto finished = running.extract(message->easy_handle);
            // Copied before End, because the message does not outlive the removal of its handle.
            const CURLcode outcome = message->data.result;
            End(multi, finished.key());
            const PlainTransfer& transfer = *finished.mapped();
            if (outcome != CURLE_OK) {
                // A failed file is not fetched again. It leaves the stored count short, which the
                // caller reports together with the last failure.
                result.lastFailure = Format("{0}: {1}", transfer.entry->name, curl_easy_strerror(outcome));
            } else if (Md5Text(AsBytes(transfer.body)) != transfer.entry->MD5) {
                result.lastFailure = Format("{0} does not match its digest", transfer.entry->name);
            } else {
                Files::Write(folder / transfer.entry->name, AsBytes(transfer.body));
                ++result.stored;
            }
        }
    }
    // Leaves work to do only after the deadline; otherwise the map is empty by now.
    for (const auto& [handle, transfer] : running) End(multi, handle);
    return result;
}

void patch_baseline(benchmark::State& state) {
    PatchRig rig;
    // Shared by all iterations, so libcurl can keep connections open from one to the next.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    for (auto _ : state) {
        rig.ClearDownloads(state);
        const PlainPatch result = PatchPlainly(multi.get(), rig);
        if (result.stored != kBundleCount) {
            const std::string failure =
                Format("{0} of {1} files stored: {2}", result.stored, kBundleCount, result.lastFailure);
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}
BENCHMARK(patch_baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
