#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"

/// Measures the frame rate, and reports memory in MiB.
class QXProfiler : public Component {
public:
    static void Describe(Fields<QXProfiler>& fields);

    float FPS() const { return m_fCurFPS; }
    /// What the process has taken from the system, and how much of that is in memory.
    float TotalAllocMemory() const;
    float TotalUsedMemory() const;
    /// Lua keeps no reserve, so this is both the size of its heap and the used part.
    float ScriptMemory() const;

    float RefreshInterval = 1;
    /// Runs whenever there is a new frame rate.
    engine::Action<> RefreshAction;

private:
    void OnFrame() override;
    void DoAction() const { RefreshAction(); }

    int m_nFrameCount = 0;
    float m_fDeltaTime = 0;
    float m_fCurFPS = 0;
};
