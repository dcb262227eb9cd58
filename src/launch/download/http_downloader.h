#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "launch/download/deadline.h"
#include "platform/scene/common.h"

namespace engine {
class HttpRequest;
}

namespace KavoGame::Network {

/// Fetches one file at a time from a queue of mirrors, with five tries on each. A mirror that fails goes to the back,
/// so the next file starts with one that works. A try fails as `LinkMeter` judges the link (10 s without a byte, or a
/// window below the floor rate); a mirror that falls below the floor from its first window, or whose answer is
/// refused for what it is (too long, a redirect that may not be followed), gets no more tries. A try that was moving
/// and then falls below the floor for a window (a line in its retransmission backoff) is tried again. Every wait and
/// limit counts seconds of the machine's monotonic clock.
class HttpDownloader {
public:
    /// The most that a bundle's download may stay without a byte of its own, whatever the other transfers bring, so
    /// that a mirror that stalls a bundle ends at the box within a minute of its request.
    static constexpr double kBundleSilenceSeconds = 50;

    /// The body may have the package's `LargestDownload` bytes, and arrives at its `LeastDownloadRate`.
    explicit HttpDownloader(const std::vector<std::string>& urls);

    /// Fetches a mirror's address + `file`. The downloader must outlive the routine.
    Routine Download(std::string file);
    /// The mirror that the next file starts on: after a success, the one that answered.
    std::string CurrentUrl() const { return _urls.empty() ? "" : _urls.front(); }

    Bytes bytes;
    /// The last try's failure; empty while a try runs and after success.
    std::string error;
    /// Set on success, or once every mirror has failed.
    bool isDone = false;
    float progress = 0;
    /// In bytes. A body that passes it fails the try.
    std::int64_t largestBody = 0;
    /// In bytes per second over `rateWindow` seconds; 0 sets no floor.
    std::int64_t leastRate = 0;
    double rateWindow = 0;
    /// When it passes, the try that runs fails and no other begins, on any mirror. None by default.
    Deadline deadline;
    /// In seconds; 0 sets none. A download that has brought no byte of its own for so long, since its request or its
    /// last byte, across its tries and their waits, fails on every mirror, however the other transfers move.
    double longestOwnSilence = 0;
    /// A try that fails keeps what came, and the next one asks for the rest with a range request. Only for a file
    /// whose digest is checked once it has come, since a file that changed on the mirror between two tries comes
    /// stitched from both.
    bool resumes = false;

private:
    Routine TryMirror(std::string address);
    Routine TryOnce(std::string address);
    /// Counts the bytes that the try has received so far, and says whether the download has been silent too long.
    bool IsOwnSilenceTooLong(size_t received = 0);
    void LogOwnSilence(const std::string& address) const;
    /// What the try brought, after it or its abort.
    void Keep(engine::HttpRequest& request);

    std::deque<std::string> _urls;
    bool _isTrickling = false;  // the last try fell below the floor rate
    bool _isRefused = false;    // the last try's answer was refused for what it is
    bool _isOwnSilenceTooLong = false;
    double _ownSilenceSince = 0;  // the latest of the request, the download's last byte and a pause of the program
    double _lastLooked = 0;
    size_t _counted = 0;  // of the running try's body
};

}  // namespace KavoGame::Network
