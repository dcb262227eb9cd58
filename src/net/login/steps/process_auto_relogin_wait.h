#pragma once

#include "platform/scene/common.h"

/// Waits for the link to be lost, and then starts the relogin.
class ProcessAutoReloginWait : public std::enable_shared_from_this<ProcessAutoReloginWait> {
public:
    Routine Run();
    void Close() { _canceled = true; }

private:
    void OnDisconnect() { _closed = true; }

    bool _canceled = false;
    bool _closed = false;
};
