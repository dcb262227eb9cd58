#pragma once

#include <string>

#include "platform/base/math/color.h"
#include "platform/base/math/rect.h"

namespace engine {

struct GuiStyle {
    int fontSize = 20;
    Color color = Color::White();
};

/// Labels and buttons for debugging, over all other UI. Each shows for the frame in which it is called, so call it
/// from `OnFrame` or `OnLateFrame`. Areas are screen pixels from the top left.
namespace Gui {

void Label(const Rect& area, const std::string& text, const GuiStyle& style = {});
/// True in the frame in which a press that began on it is released on it.
bool Button(const Rect& area, const std::string& text, const GuiStyle& style = {});

}  // namespace Gui
}  // namespace engine
