#pragma once

#include <functional>

/// One background load of the resource manager, which may also answer before it has given the load's id.
class PendingLoad {
public:
    /// `request` asks for the load and gives its id. The load's callback must begin with `Finish`.
    void Start(const std::function<int()>& request);
    void Finish();
    /// The callback will not run. The template's reference is still the caller's to give back.
    void Withdraw();

    /// Whether `Start` has yet to return.
    bool IsStarting() const { return m_IsStarting; }

private:
    int m_Id = 0;
    int m_StartCount = 0;
    bool m_IsPending = false;
    bool m_IsStarting = false;
};
