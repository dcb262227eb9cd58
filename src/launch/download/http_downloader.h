#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "launch/download/deadline.h"
#include "platform/scene/common.h"

namespace KavoGame::Network {

/// Fetches one file at a time from a queue of mirrors, with five tries on each. A mirror that fails goes to the back,
/// so the next file starts with one that works. A try fails as `LinkMeter` judges the link (10 s without a byte, or a
/// window below the floor rate); a mirror that falls below the floor, or whose answer is refused for what it is (too
/// long, a redirect that may not be followed), gets no more tries. Every wait and limit counts seconds of the
/// machine's monotonic clock.
class HttpDownloader {
public:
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

private:
    Routine TryMirror(std::string address);
    Routine TryOnce(std::string address);

    std::deque<std::string> _urls;
    bool _isTrickling = false;  // the last try fell below the floor rate
    bool _isRefused = false;    // the last try's answer was refused for what it is
};

}  // namespace KavoGame::Network
