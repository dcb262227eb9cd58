#pragma once

#include <sys/types.h>

#include "platform/base/math/color.h"
#include "platform/os/window/window.h"
#include "support/engine/temp_folder.h"

/// An Xvfb desktop, 1600 x 900 unless given a size, that is this process's display while it lives. Close windows
/// before it goes.
class VirtualDisplay {
public:
    static constexpr engine::PixelSize kDefaultSize = {1600, 900};

    explicit VirtualDisplay(engine::PixelSize size = kDefaultSize);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Ends the server at once, as when a desktop closes under its programs.
    void End();

    /// What the desktop shows, counted from its top left.
    engine::Color32 PixelAt(int x, int y) const;

private:
    TempFolder m_Folder;
    pid_t m_Server = 0;
    std::map<std::string, std::optional<std::string>> m_OldVariables;
};
