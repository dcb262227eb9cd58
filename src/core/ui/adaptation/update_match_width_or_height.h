#pragma once

#include <optional>

#include "platform/scene/common.h"

namespace engine {
class CanvasScaler;
}

/// Makes the scaler keep its reference height, or its width on a narrower screen. Gives the screen's size over the
/// reference resolution; none when there is no such resolution.
std::optional<Vector2> MatchScreen(engine::CanvasScaler& scaler);

/// Keeps the first canvas scaler on its object or below matched to the screen.
class UpdateMatchWidthOrHeight : public Component {
public:
    void SetMatchWidthOrHeight();

private:
    void OnFrame() override { SetMatchWidthOrHeight(); }
};
