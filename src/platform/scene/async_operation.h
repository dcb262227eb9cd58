#pragma once

#include "platform/base/signal.h"

namespace engine {

/// Work that ends in a later frame. Poll it, listen to it, or `co_await WaitFor(operation)`.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_IsDone; }
    /// 0 to 1.
    float GetProgress() const { return m_Progress; }

    void SetProgress(float progress) { m_Progress = progress; }
    void Finish() {
        m_Progress = 1;
        m_IsDone = true;
        Completed.Fire();
    }

    Signal<> Completed;

private:
    float m_Progress = 0;
    bool m_IsDone = false;
};

}  // namespace engine
