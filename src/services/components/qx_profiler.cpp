/*
 * Averages the frame rate over an interval of unscaled time and measures memory on request. The
 * new rate is stored before the refresh action runs, so a listener reads the current value.
 */
#include "services/components/qx_profiler.h"

#include "platform/os/process_memory.h"
#include "services/utilities/script_heap.h"

namespace {

const RegisterComponent<QXProfiler> kQXProfilerType("QXProfiler");

constexpr float RATIO = 1'048'576;

}  // namespace

void QXProfiler::Describe(Fields<QXProfiler>& fields) {
    fields.Add("RefreshInterval", &QXProfiler::RefreshInterval);
}

float QXProfiler::TotalAllocMemory() const {
    return static_cast<float>(engine::ProcessMemory::Measure().reservedBytes) / RATIO;
}

float QXProfiler::TotalUsedMemory() const {
    return static_cast<float>(engine::ProcessMemory::Measure().residentBytes) / RATIO;
}

float QXProfiler::ScriptMemory() const {
    return static_cast<float>(ScriptHeap::Bytes()) / RATIO;
}

void QXProfiler::OnFrame() {
    const float deltaTime = Time::GetUnscaledDeltaTime();
    if (deltaTime <= 0) return;
    // A frame longer than the interval gives a rate by itself: 0.5 seconds makes 2.
    if (RefreshInterval < deltaTime) {
        m_fCurFPS = 1 / deltaTime;
        return DoAction();
    }
    ++m_nFrameCount;
    m_fDeltaTime += deltaTime;
    if (m_fDeltaTime < RefreshInterval) return;
    m_fCurFPS = static_cast<float>(std::exchange(m_nFrameCount, 0)) / m_fDeltaTime;
    // The excess carries over: 1.01 seconds against an interval of 1 leaves 0.01.
    m_fDeltaTime -= RefreshInterval;
    DoAction();
}
