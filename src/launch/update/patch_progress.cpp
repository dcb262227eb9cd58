/*
 * Turns byte counts into the fraction, size and speed that the player sees. Tick computes them,
 * and the getters repeat its last result.
 */
#include "launch/update/patch_progress.h"

#include <algorithm>

#include "platform/base/format.h"

using engine::Format;

namespace {

constexpr double kKibibyte = 1024;
constexpr double kTickSeconds = 1;

}  // namespace

bool PatchProgress::Tick(std::int64_t downloading_size, double now) {
    const double downloaded_time = now - m_LastUpdateProgressTime;
    // An early call changes nothing, so its bytes fall into the next tick, and the division below
    // gets more than one second.
    if (downloaded_time <= kTickSeconds) return false;
    m_LastUpdateProgressTime = now;

    // A download that starts again takes its bytes back.
    const std::int64_t bytes = std::min(allDownloaded_size + downloading_size, m_Total);
    const std::int64_t downloaded_size = std::max<std::int64_t>(bytes - m_BytesAtLastTick, 0);
    downloaded_speed = static_cast<double>(downloaded_size) / downloaded_time;
    // Follows the count downwards too. For 5000, 3000, then 4000 bytes the speed is 0, then 1000
    // per interval, while the size shown stays at 5000.
    m_BytesAtLastTick = bytes;
    lastDownloadAllSize = std::max(lastDownloadAllSize, bytes);
    // An empty patch leaves the fraction at 0.
    if (m_Total > 0) m_fLoadedProcess = static_cast<float>(static_cast<double>(lastDownloadAllSize) / m_Total);
    return true;
}

std::string PatchProgress::GetSizeText() const {
    return Format("{0:0.00}M/{1:0.00}M", lastDownloadAllSize / kMebibyte, m_Total / kMebibyte);
}

std::string PatchProgress::GetSpeedText() const {
    // The limits themselves belong to the smaller unit: 1024 gives "1024 B/s", 1536 gives "1.50
    // K/s".
    if (downloaded_speed > kMebibyte) return Format("{0:0.00} M/s", downloaded_speed / kMebibyte);
    if (downloaded_speed > kKibibyte) return Format("{0:0.00} K/s", downloaded_speed / kKibibyte);
    return Format("{0:0} B/s", downloaded_speed);
}
