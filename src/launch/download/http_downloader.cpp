#include "launch/download/http_downloader.h"

#include "platform/os/clocks.h"
#include "platform/os/http_request.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

constexpr std::array kSecondsBeforeTry = {0, 1, 2, 4, 8};
constexpr float kStallSeconds = 10;

}  // namespace

Routine HttpDownloader::Download(std::string file) {
    isDone = false;
    error = "HttpDownloader has no address";
    for (size_t tried = 0; tried < _urls.size(); ++tried) {
        const std::string address = _urls.front() + file;
        co_await TryMirror(address);
        if (error.empty()) break;
        _urls.push_back(_urls.front());
        _urls.pop_front();
    }
    isDone = true;
}

Routine HttpDownloader::TryMirror(std::string address) {
    int tries = 0;
    for (const int seconds : kSecondsBeforeTry) {
        const std::int64_t due = Clocks::EpochMilliseconds() + seconds * 1000;
        if (seconds > 0) co_await WaitUntil([due] { return Clocks::EpochMilliseconds() >= due; });
        co_await TryOnce(address);
        if (error.empty()) co_return;
        Log::Warning("[HttpDownloader]{0},error:{1},retry:{2}", address, error, ++tries);
    }
}

Routine HttpDownloader::TryOnce(std::string address) {
    error.clear();
    progress = 0;
    HttpRequest request(address);
    float stalledSeconds = 0;
    while (!request.Poll()) {
        stalledSeconds = request.Progress() > progress ? 0 : stalledSeconds + Time::GetDeltaTime();
        progress = request.Progress();
        if (stalledSeconds > kStallSeconds) {
            error = "HttpDownloader timeout";
            co_return;
        }
        co_await NextFrame();
    }

    progress = request.Progress();
    error = request.ErrorText();
    if (error.empty()) bytes = std::move(request.Body());
}

}  // namespace KavoGame::Network
