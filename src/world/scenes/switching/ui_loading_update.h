#pragma once

#include "platform/scene/common.h"

/// On the loading panel: calls "Update" every frame, and "Close" at the end, in the script table of the object's name.
class UI_Loading_Update : public Component {
private:
    void OnFrame() override;
    void OnDisabled() override;
};
