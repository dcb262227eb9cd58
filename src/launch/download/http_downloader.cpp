#include "launch/download/http_downloader.h"

#include <algorithm>

#include "launch/client.h"
#include "launch/download/link_meter.h"
#include "platform/os/clocks.h"
#include "platform/os/draft_file.h"
#include "platform/os/files.h"
#include "platform/os/net/http_request.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

/// The seconds to wait before each try on one mirror.
constexpr std::array _time_trydownload = {0, 1, 2, 4, 8};
constexpr const char* kTimeout = "HttpDownloader timeout";

std::string DeadlineText(const Deadline& deadline) {
    return Format("the {0} s that this step of the launch may take have passed", deadline.Length());
}

}  // namespace

HttpDownloader::HttpDownloader(const std::vector<std::string>& urls)
    : largestBody(Client::ResourceClientInfo().LargestDownload),
      leastRate(Client::ResourceClientInfo().LeastDownloadRate),
      rateWindow(Client::ResourceClientInfo().DownloadRateWindow),
      _urls(urls.begin(), urls.end()) {}

HttpDownloader::~HttpDownloader() = default;

Routine HttpDownloader::Download(std::string file) {
    bytes.clear();
    draft.reset();
    _isBelowOwnFloor = false;
    _ownWindowStart = _lastLooked = Clocks::RealSeconds();
    _ownInWindow = 0;
    // A step that used up its time on an earlier file fails here, and says why.
    error = deadline.HasPassed() ? DeadlineText(deadline) : "HttpDownloader has no address";
    const bool canHold = deadline.HasPassed() || MakeDraft();
    for (size_t tried = 0; canHold && tried < _urls.size() && !deadline.HasPassed() && !_isBelowOwnFloor; ++tried) {
        const std::string address = _urls.front() + file;
        co_await TryMirror(address);
        if (error.empty()) break;
        ClearHeld();  // another mirror may hold another edition
        _urls.push_back(_urls.front());
        _urls.pop_front();
    }
    if (!error.empty()) {
        bytes.clear();
        draft.reset();
    }
    isDone = true;
}

bool HttpDownloader::MakeDraft() {
    if (draftFor.empty()) return true;
    try {
        draft = std::make_unique<DraftFile>(draftFor);
        return true;
    } catch (const FileError& failure) {
        error = failure.what();
        Log::Error("[HttpDownloader]{0}", error);
        return false;
    }
}

Routine HttpDownloader::TryMirror(std::string address) {
    int _times_trydownload = 0;
    for (const int seconds : _time_trydownload) {
        const double due = Clocks::RealSeconds() + seconds;
        if (seconds > 0) {
            co_await WaitUntil(
                [&] { return Clocks::RealSeconds() >= due || deadline.HasPassed() || IsBelowOwnFloor(); });
        }
        if (_isBelowOwnFloor) LogBelowOwnFloor(address);
        if (deadline.HasPassed() || _isBelowOwnFloor) co_return;
        co_await TryOnce(address);
        if (error.empty()) co_return;
        Log::Warning("[HttpDownloader]{0},error:{1},retry:{2}", address, error, ++_times_trydownload);
        // A server that trickles does so again, and each try would hold the player a window more; an answer refused
        // for what it is would be refused again.
        if (_isTrickling || _isRefused || _isBelowOwnFloor) co_return;
    }
}

Routine HttpDownloader::TryOnce(std::string address) {
    error.clear();
    isDone = false;
    progress = 0;
    _isTrickling = false;
    _isRefused = false;
    _keepError.clear();
    if (!resumes) ClearHeld();
    const std::int64_t held = Held();
    // A try that failed once the last byte had come leaves nothing to ask for.
    if (expectedSize > 0 && held == expectedSize) {
        progress = 1;
        co_return;
    }
    if (held > 0) Log::Info("[HttpDownloader]{0}: asks for the rest, from byte {1}", address, held);
    HttpRequest request(address, {.largestBody = largestBody,
                                  .firstByte = held,
                                  .fileSize = expectedSize,
                                  .receiveBody = [this](std::int64_t at, ByteView part) { return Take(at, part); }});
    LinkMeter link(leastRate, rateWindow);
    const auto showProgress = [&] {
        const std::optional<std::int64_t> size = request.FileSize();
        progress = size && *size > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(Held()) / *size))
                                     : request.Progress();
    };
    while (!request.Poll()) {
        showProgress();
        const LinkMeter::Verdict verdict = link.Judge(static_cast<size_t>(request.Received()));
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
        const bool isBelowOwnFloor = IsBelowOwnFloor();
        if (isBelowOwnFloor) LogBelowOwnFloor(address);
        const bool isTimeOut = verdict != LinkMeter::Verdict::Holds || deadline.HasPassed() || isBelowOwnFloor;
        if (isTimeOut) {
            error = kTimeout;
            co_return;
        }
        co_await NextFrame();
    }

    link.Count(static_cast<size_t>(request.Received()));
    showProgress();
    error = !_keepError.empty() ? _keepError : request.ErrorText();
    _isRefused = request.IsRefused();
    // What is held cannot be of the file that this answer is part of; a refused answer is none of the file.
    if (request.IsMisfit() || _isRefused) ClearHeld();
    if (error.empty()) error = JudgeEnd(address, request);
}

std::string HttpDownloader::JudgeEnd(const std::string& address, const HttpRequest& request) {
    const std::int64_t held = Held();
    // Where neither the list nor the answer tells the file's size, the answer ends with the file.
    const std::int64_t size = request.FileSize().value_or(request.BodyStart() + request.Received());
    if (held == size) return "";
    if (held < size) return Format("{0} ends at byte {1} of {2}", address, held, size);
    // The bytes of an earlier try cannot be of so short a file.
    ClearHeld();
    return Format("{0} sends a file of {1} bytes, fewer than the {2} that came before, so nothing new", address, size,
                  held);
}

bool HttpDownloader::Take(std::int64_t at, ByteView part) {
    const std::int64_t held = Held();
    if (at > held) return false;  // a gap, which `BodyRange` refuses before any byte
    const auto known = static_cast<size_t>(std::min<std::int64_t>(held - at, std::ssize(part)));
    const ByteView fresh = part.subspan(known);
    if (fresh.empty()) return true;
    try {
        if (draft) {
            draft->Append(fresh);
        } else {
            bytes.insert(bytes.end(), fresh.begin(), fresh.end());
        }
    } catch (const std::exception& failure) {
        _keepError = failure.what();
        return false;
    }
    _ownInWindow += std::ssize(fresh);
    return true;
}

std::int64_t HttpDownloader::Held() const {
    return draft ? draft->Size() : std::ssize(bytes);
}

void HttpDownloader::ClearHeld() {
    bytes.clear();
    if (!draft) return;
    try {
        draft->Clear();
    } catch (const FileError& failure) {
        _keepError = failure.what();
    }
}

bool HttpDownloader::IsBelowOwnFloor() {
    const double now = Clocks::RealSeconds();
    // So long between two looks, the whole program was held, not the download.
    if (now - std::exchange(_lastLooked, now) > LinkMeter::kSilenceSeconds) {
        _ownWindowStart = now;
        _ownInWindow = 0;
    }
    if (ownWindow <= 0 || now - _ownWindowStart < ownWindow) return _isBelowOwnFloor;
    const double least = std::max(1.0, static_cast<double>(leastRate) * ownWindow);
    _lastWindowBytes = std::exchange(_ownInWindow, 0);
    _ownWindowStart = now;
    _isBelowOwnFloor = static_cast<double>(_lastWindowBytes) < least;
    return _isBelowOwnFloor;
}

void HttpDownloader::LogBelowOwnFloor(const std::string& address) const {
    Log::Warning(
        "[HttpDownloader]{0}: it brought {1} bytes of its own in {2} s, fewer than the {3} a second that a download "
        "needs, so it gets no more tries",
        address, _lastWindowBytes, ownWindow, leastRate);
}

}  // namespace KavoGame::Network
