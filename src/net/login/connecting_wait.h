#pragma once

#include <memory>

class UI_Waiting_Panel_Manager;

/// Holds the connecting overlay for as long as it lives, so that a routine that is stopped also lets it go.
class ConnectingWait {
public:
    ConnectingWait();
    ~ConnectingWait() { End(); }
    ConnectingWait(const ConnectingWait&) = delete;
    ConnectingWait& operator=(const ConnectingWait&) = delete;

    void End();

    /// For a wait that one message begins and another ends.
    static void Show();
    static void Hide();

private:
    std::weak_ptr<UI_Waiting_Panel_Manager> m_Overlay;  // an overlay that was closed outright has forgotten the wait
};
