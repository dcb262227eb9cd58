#pragma once

#include "platform/base/signal.h"

namespace engine {

/// Passes the window's events on to `InputFeed` for as long as it lives.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();

    /// Readies the devices, once the window is open. Call it every frame.
    void Update();

private:
    ScopedConnection m_Events;
    bool m_IsReady = false;
    bool m_HasSensors = false;
};

}  // namespace engine
