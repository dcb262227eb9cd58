#pragma once

#include <cstdint>
#include <string>

/// How far a patch has come and how fast it moves, as the player is told once a second. It never goes backwards.
class PatchProgress {
public:
    PatchProgress() = default;
    /// Times are real seconds.
    PatchProgress(std::int64_t totalBytes, double now) : m_Total(totalBytes), m_LastUpdateProgressTime(now) {}

    void AddFinished(std::int64_t bytes) { allDownloaded_size += bytes; }
    /// Takes the bytes that the unfinished downloads have so far. True when the figures below have been refreshed.
    bool Tick(std::int64_t downloading_size, double now);

    float GetFraction() const { return m_fLoadedProcess; }
    /// "1.50M/12.00M"
    std::string GetSizeText() const;
    /// "1.50 M/s", "12.00 K/s" or "300 B/s"
    std::string GetSpeedText() const;

private:
    std::int64_t m_Total = 0;
    double m_LastUpdateProgressTime = 0;
    std::int64_t allDownloaded_size = 0;   // of the finished bundles
    std::int64_t lastDownloadAllSize = 0;  // the most that has been shown
    std::int64_t m_BytesAtLastTick = 0;
    float m_fLoadedProcess = 0;
    double downloaded_speed = 0;  // bytes a second
};

inline constexpr double kMebibyte = 1024 * 1024;
