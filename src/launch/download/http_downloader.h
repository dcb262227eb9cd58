#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "launch/download/deadline.h"
#include "platform/scene/common.h"

namespace engine {
class DraftFile;
class HttpRequest;
}  // namespace engine

namespace KavoGame::Network {

/// Fetches one file at a time from a queue of mirrors, with five tries on each. A mirror that fails goes to the back,
/// so the next file starts with one that works. A try fails as `LinkMeter` judges the link (10 s without a byte, or a
/// window below the floor rate); a mirror that falls below the floor from its first window, or whose answer is
/// refused for what it is (too long, a redirect that may not be followed), gets no more tries. A try that was moving
/// and then falls below the floor for a window (a line in its retransmission backoff) is tried again. Only bytes past
/// those that the download holds of its file count as its own, and a try ends well only once the file is whole.
/// Every wait and limit counts seconds of the machine's monotonic clock.
class HttpDownloader {
public:
    /// The window over which a bundle must bring the floor rate of bytes of its own, so that a mirror that stalls a
    /// bundle, or drips it, ends at the box within a minute of its request: two such windows, and the waits for
    /// frames.
    static constexpr double kBundleWindowSeconds = 25;

    /// The body may have the package's `LargestDownload` bytes, and arrives at its `LeastDownloadRate`.
    explicit HttpDownloader(const std::vector<std::string>& urls);
    ~HttpDownloader();

    /// Fetches a mirror's address + `file`. The downloader must outlive the routine.
    Routine Download(std::string file);
    /// The mirror that the next file starts on: after a success, the one that answered.
    std::string CurrentUrl() const { return _urls.empty() ? "" : _urls.front(); }

    /// The file, after success, unless it went to `draft`.
    Bytes bytes;
    /// After success, when `draftFor` was given: the whole file, for the caller to check and commit.
    std::unique_ptr<engine::DraftFile> draft;
    /// The last try's failure; empty while a try runs and after success.
    std::string error;
    /// Set on success, or once every mirror has failed.
    bool isDone = false;
    float progress = 0;
    /// In bytes. A body that passes it fails the try.
    std::int64_t largestBody = 0;
    /// The file's size as its list gives it; 0 when none does. A range answer that names another size is not taken,
    /// and an answer that ends before it fails the try.
    std::int64_t expectedSize = 0;
    /// In bytes per second over `rateWindow` seconds; 0 sets no floor.
    std::int64_t leastRate = 0;
    double rateWindow = 0;
    /// When it passes, the try that runs fails and no other begins, on any mirror. None by default.
    Deadline deadline;
    /// In seconds; 0 sets none. A download that brings fewer bytes of its own than `leastRate` a second (and at least
    /// one) over each window of so many seconds from its request, across its tries and their waits, fails on every
    /// mirror, however the other transfers move.
    double ownWindow = 0;
    /// A try that fails keeps what came, and the next one asks for the rest with a range request. Only for a file
    /// whose digest is checked once it has come, since a file that changed on the mirror between two tries comes
    /// stitched from both.
    bool resumes = false;
    /// When set, the file is written as it comes to a draft beside this file (in place of `bytes`), so that memory
    /// does not grow with its size.
    std::filesystem::path draftFor;

private:
    /// False, with the error, when no draft can be made for `draftFor`.
    bool MakeDraft();
    Routine TryMirror(std::string address);
    Routine TryOnce(std::string address);
    /// Counts what came since the last look, and says whether the download's own window has fallen below the floor.
    bool IsBelowOwnFloor();
    void LogBelowOwnFloor(const std::string& address) const;
    /// Takes the bytes of an answer that begin at `at` in the file: those past what is held are its own.
    bool Take(std::int64_t at, engine::ByteView part);
    std::int64_t Held() const;
    void ClearHeld();
    /// How the try that ended without an error of its transfer ended: empty when the file is whole.
    std::string JudgeEnd(const std::string& address, const engine::HttpRequest& request);

    std::deque<std::string> _urls;
    bool _isTrickling = false;  // the last try fell below the floor rate
    bool _isRefused = false;    // the last try's answer was refused for what it is
    bool _isBelowOwnFloor = false;
    double _ownWindowStart = 0;  // the latest of the request, the last window's end and a pause of the program
    std::int64_t _ownInWindow = 0;
    std::int64_t _lastWindowBytes = 0;  // what the window that failed brought
    double _lastLooked = 0;
    std::string _keepError;  // the held file could not be written
};

}  // namespace KavoGame::Network
