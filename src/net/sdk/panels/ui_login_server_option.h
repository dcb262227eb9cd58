#pragma once

#include "platform/scene/common.h"

/// On a server group's toggle, whose object is named by the group's number.
class UILoginServerOption : public Component {
public:
    void OnServerOptionToggleClick();

    /// The group that was switched on last.
    static int serverOptionId;

private:
    void OnCreate() override;

    ScopedConnection m_Changes;
};
