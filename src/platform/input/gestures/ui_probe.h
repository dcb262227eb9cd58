#pragma once

#include <optional>

#include "platform/base/math/vector2.h"
#include "platform/scene/game_object.h"

namespace engine {

/// What the recognisers ask of the UI's event system, which lies above them and puts itself here while it runs.
class UiProbe {
public:
    struct Hit {
        Ref<GameObject> object;
        std::string raycasterName;
    };

    /// Null while there is no event system.
    static inline UiProbe* Current = nullptr;

    /// The nearest element at a screen point.
    virtual std::optional<Hit> FirstHitAt(Vector2 point) = 0;
    /// What is selected once this frame's presses have been handled.
    virtual Ref<GameObject> SelectedObject() = 0;

protected:
    ~UiProbe() = default;
};

}  // namespace engine
