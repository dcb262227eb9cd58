#pragma once

#include "platform/scene/common.h"

/// Waits until the game server lets the player in, showing the queue if there is one, and then asks for the roles.
class ProcessGameEnter : public std::enable_shared_from_this<ProcessGameEnter> {
public:
    Routine Run();

    // The server's notices may come before `Run`.
    void Wait();
    void Queue(int waitnum);
    void Ready();
    void Close() { _status = Status::CANCEL; }

private:
    enum class Status { NONE, WAIT, QUEUE, READY, CANCEL };

    static constexpr std::uint64_t kQueueSyncInterval = 2000;
    static constexpr std::uint64_t kPannelRefreshInterval = 1000;

    Routine WaitPhase();
    Routine QueuePhase();
    void StepQueue();
    std::string DescribePlace() const;

    std::uint64_t _last_time_sync = 0;
    std::uint64_t _last_time_refresh = 0;
    int _wait_number = 0;
    Status _status = Status::NONE;
};
