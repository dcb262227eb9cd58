#include "launch/download/http_downloader.h"

#include "launch/client.h"
#include "platform/os/clocks.h"
#include "platform/os/http_request.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

/// The seconds to wait before each try on one mirror.
constexpr std::array _time_trydownload = {0, 1, 2, 4, 8};
constexpr float kStallSeconds = 10;

/// Counts the bytes of one try over consecutive windows of frame time.
class RateFloor {
public:
    RateFloor(std::int64_t leastRate, double window) : m_LeastRate(leastRate), m_Window(window) {}

    /// False once a whole window has brought less than the floor.
    bool Holds(size_t received, float frameSeconds) {
        if (m_LeastRate <= 0 || m_Window <= 0) return true;
        m_Seconds += frameSeconds;
        if (m_Seconds < m_Window) return true;
        const double rate = static_cast<double>(received - m_ReceivedBefore) / m_Seconds;
        m_Seconds = 0;
        m_ReceivedBefore = received;
        return rate >= static_cast<double>(m_LeastRate);
    }

private:
    std::int64_t m_LeastRate;
    double m_Window;
    double m_Seconds = 0;
    size_t m_ReceivedBefore = 0;
};

}  // namespace

HttpDownloader::HttpDownloader(const std::vector<std::string>& urls)
    : largestBody(Client::ResourceClientInfo().LargestDownload),
      leastRate(Client::ResourceClientInfo().LeastDownloadRate),
      rateWindow(Client::ResourceClientInfo().DownloadRateWindow),
      _urls(urls.begin(), urls.end()) {}

Routine HttpDownloader::Download(std::string file) {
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
    int _times_trydownload = 0;
    for (const int seconds : _time_trydownload) {
        const std::int64_t due = Clocks::EpochMilliseconds() + seconds * 1000;
        if (seconds > 0) co_await WaitUntil([due] { return Clocks::EpochMilliseconds() >= due; });
        co_await TryOnce(address);
        if (error.empty()) co_return;
        Log::Warning("[HttpDownloader]{0},error:{1},retry:{2}", address, error, ++_times_trydownload);
        // A server that answers and then trickles does so again, and each try would hold the player a window more.
        if (_isTrickling) co_return;
    }
}

Routine HttpDownloader::TryOnce(std::string address) {
    error.clear();
    isDone = false;
    progress = 0;
    _isTrickling = false;
    HttpRequest request(address, {.largestBody = largestBody});
    float downloadTimeOut = 0;
    RateFloor floor(leastRate, rateWindow);
    while (!request.Poll()) {
        const float frameSeconds = Time::GetDeltaTime();
        downloadTimeOut = request.Progress() > progress ? 0 : downloadTimeOut + frameSeconds;
        progress = request.Progress();
        _isTrickling = !floor.Holds(request.Body().size(), frameSeconds);
        const bool isTimeOut = downloadTimeOut > kStallSeconds || _isTrickling;
        if (isTimeOut) {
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
