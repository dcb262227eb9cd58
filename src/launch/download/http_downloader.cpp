#include "launch/download/http_downloader.h"

#include "launch/client.h"
#include "launch/download/link_meter.h"
#include "platform/os/clocks.h"
#include "platform/os/net/http_request.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

/// The seconds to wait before each try on one mirror.
constexpr std::array _time_trydownload = {0, 1, 2, 4, 8};
constexpr const char* kTimeout = "HttpDownloader timeout";

}  // namespace

HttpDownloader::HttpDownloader(const std::vector<std::string>& urls)
    : largestBody(Client::ResourceClientInfo().LargestDownload),
      leastRate(Client::ResourceClientInfo().LeastDownloadRate),
      rateWindow(Client::ResourceClientInfo().DownloadRateWindow),
      _urls(urls.begin(), urls.end()) {}

Routine HttpDownloader::Download(std::string file) {
    error = "HttpDownloader has no address";
    for (size_t tried = 0; tried < _urls.size() && !deadline.HasPassed(); ++tried) {
        const std::string address = _urls.front() + file;
        co_await TryMirror(address);
        if (error.empty()) break;
        _urls.push_back(_urls.front());
        _urls.pop_front();
    }
    isDone = true;
}

Routine HttpDownloader::TryMirror(std::string address) {
    int _times_trydownload = 0;
    for (const int seconds : _time_trydownload) {
        const double due = Clocks::RealSeconds() + seconds;
        if (seconds > 0) co_await WaitUntil([&] { return Clocks::RealSeconds() >= due || deadline.HasPassed(); });
        if (deadline.HasPassed()) co_return;
        co_await TryOnce(address);
        if (error.empty()) co_return;
        Log::Warning("[HttpDownloader]{0},error:{1},retry:{2}", address, error, ++_times_trydownload);
        // A server that trickles does so again, and each try would hold the player a window more; an answer refused
        // for what it is would be refused again.
        if (_isTrickling || _isRefused) co_return;
    }
}

Routine HttpDownloader::TryOnce(std::string address) {
    error.clear();
    isDone = false;
    progress = 0;
    _isTrickling = false;
    _isRefused = false;
    HttpRequest request(address, {.largestBody = largestBody});
    LinkMeter link(leastRate, rateWindow);
    while (!request.Poll()) {
        progress = request.Progress();
        const LinkMeter::Verdict verdict = link.Judge(request.Body().size());
        _isTrickling = verdict == LinkMeter::Verdict::Trickling;
        if (_isTrickling) {
            Log::Warning(
                "[HttpDownloader]{0}: the transfers brought {1} bytes a second in all over {2} s, fewer than "
                "the {3} that a download needs",
                address, static_cast<std::int64_t>(link.LastRate()), rateWindow, leastRate);
        }
        if (deadline.HasPassed()) {
            Log::Warning("[HttpDownloader]{0}: the {1} s that this step of the launch may take have passed", address,
                         deadline.Length());
        }
        const bool isTimeOut = verdict != LinkMeter::Verdict::Holds || deadline.HasPassed();
        if (isTimeOut) {
            error = kTimeout;
            co_return;
        }
        co_await NextFrame();
    }

    progress = request.Progress();
    error = request.ErrorText();
    _isRefused = request.IsRefused();
    if (error.empty()) bytes = std::move(request.Body());
}

}  // namespace KavoGame::Network
