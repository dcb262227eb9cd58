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
constexpr int kWhole = 200;
constexpr int kPartialContent = 206;

std::string DeadlineText(const Deadline& deadline) {
    return Format("the {0} s that this step of the launch may take have passed", deadline.Length());
}

}  // namespace

HttpDownloader::HttpDownloader(const std::vector<std::string>& urls)
    : largestBody(Client::ResourceClientInfo().LargestDownload),
      leastRate(Client::ResourceClientInfo().LeastDownloadRate),
      rateWindow(Client::ResourceClientInfo().DownloadRateWindow),
      _urls(urls.begin(), urls.end()) {}

Routine HttpDownloader::Download(std::string file) {
    bytes.clear();
    _isOwnSilenceTooLong = false;
    _ownSilenceSince = _lastLooked = Clocks::RealSeconds();
    // A step that used up its time on an earlier file fails here, and says why.
    error = deadline.HasPassed() ? DeadlineText(deadline) : "HttpDownloader has no address";
    for (size_t tried = 0; tried < _urls.size() && !deadline.HasPassed() && !_isOwnSilenceTooLong; ++tried) {
        const std::string address = _urls.front() + file;
        co_await TryMirror(address);
        if (error.empty()) break;
        bytes.clear();  // another mirror may hold another edition
        _urls.push_back(_urls.front());
        _urls.pop_front();
    }
    if (!error.empty()) bytes.clear();
    isDone = true;
}

Routine HttpDownloader::TryMirror(std::string address) {
    int _times_trydownload = 0;
    for (const int seconds : _time_trydownload) {
        const double due = Clocks::RealSeconds() + seconds;
        if (seconds > 0) {
            co_await WaitUntil(
                [&] { return Clocks::RealSeconds() >= due || deadline.HasPassed() || IsOwnSilenceTooLong(); });
        }
        if (_isOwnSilenceTooLong) LogOwnSilence(address);
        if (deadline.HasPassed() || _isOwnSilenceTooLong) co_return;
        co_await TryOnce(address);
        if (error.empty()) co_return;
        Log::Warning("[HttpDownloader]{0},error:{1},retry:{2}", address, error, ++_times_trydownload);
        // A server that trickles does so again, and each try would hold the player a window more; an answer refused
        // for what it is would be refused again.
        if (_isTrickling || _isRefused || _isOwnSilenceTooLong) co_return;
    }
}

Routine HttpDownloader::TryOnce(std::string address) {
    error.clear();
    isDone = false;
    progress = 0;
    _isTrickling = false;
    _isRefused = false;
    _counted = 0;
    if (!resumes) bytes.clear();
    const auto held = static_cast<std::int64_t>(bytes.size());
    if (held > 0) Log::Info("[HttpDownloader]{0}: asks for the rest, from byte {1}", address, held);
    HttpRequest request(address, {.largestBody = largestBody, .firstByte = held});
    LinkMeter link(leastRate, rateWindow);
    while (!request.Poll()) {
        progress = request.Progress();
        const LinkMeter::Verdict verdict = link.Judge(request.Body().size());
        // One that was moving may have lost a packet, and a line in its retransmission backoff brings little for a
        // while: a new connection mends that.
        _isTrickling = verdict == LinkMeter::Verdict::Trickling && !link.HasHeldAWindow();
        if (verdict == LinkMeter::Verdict::Trickling) {
            Log::Warning(
                "[HttpDownloader]{0}: the transfers brought {1} bytes a second in all over {2} s, fewer than "
                "the {3} that a download needs{4}",
                address, static_cast<std::int64_t>(link.LastRate()), rateWindow, leastRate,
                _isTrickling ? "" : "; it was moving before, so it is tried again from where it stopped");
        }
        if (deadline.HasPassed()) Log::Warning("[HttpDownloader]{0}: {1}", address, DeadlineText(deadline));
        const bool isSilent = IsOwnSilenceTooLong(request.Body().size());
        if (isSilent) LogOwnSilence(address);
        const bool isTimeOut = verdict != LinkMeter::Verdict::Holds || deadline.HasPassed() || isSilent;
        if (isTimeOut) {
            error = kTimeout;
            Keep(request);
            co_return;
        }
        co_await NextFrame();
    }

    progress = request.Progress();
    error = request.ErrorText();
    _isRefused = request.IsRefused();
    Keep(request);
}

bool HttpDownloader::IsOwnSilenceTooLong(size_t received) {
    const double now = Clocks::RealSeconds();
    // So long between two looks, the whole program was held, not the download.
    if (now - std::exchange(_lastLooked, now) > LinkMeter::kSilenceSeconds) _ownSilenceSince = now;
    if (received > _counted) {
        _counted = received;
        _ownSilenceSince = now;
    }
    _isOwnSilenceTooLong = longestOwnSilence > 0 && now - _ownSilenceSince > longestOwnSilence;
    return _isOwnSilenceTooLong;
}

void HttpDownloader::LogOwnSilence(const std::string& address) const {
    Log::Warning("[HttpDownloader]{0}: no byte of it has come for {1} s, so it gets no more tries", address,
                 longestOwnSilence);
}

void HttpDownloader::Keep(HttpRequest& request) {
    const int status = request.Status();
    Bytes& body = request.Body();
    if (status == kPartialContent) {
        bytes.insert(bytes.end(), body.begin(), body.end());
    } else if (status == kWhole || !body.empty()) {
        // The server sent the file from its start, whatever was asked; a local file has no status.
        bytes = std::move(body);
    } else if (status != 0 || _isRefused) {
        bytes.clear();  // an answer that is no part of the file; with none at all, what came before still stands
    }
}

}  // namespace KavoGame::Network
