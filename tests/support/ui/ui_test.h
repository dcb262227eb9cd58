#pragma once

#include "platform/render/textures/bitmap.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/event_system.h"
#include "support/engine/engine_test.h"
#include "support/ui/with_finger.h"

/// An overlay canvas with a raycaster and an event system, and a finger to work it with. On the default screen of
/// 1334 x 750 a canvas unit is a pixel.
class UiTest : public WithFinger<EngineTest> {
protected:
    UiTest();

    /// Builds a panel from its JSON form under the canvas, and runs a frame to lay it out.
    engine::Ref<engine::GameObject> MakePanel(std::string_view json);

    /// A component of the object at that path below the canvas. Throws when there is none.
    template <class T = engine::RectTransform>
    T& At(std::string_view path) {
        return *Find(path).GetComponent<T>();
    }
    engine::GameObject& Find(std::string_view path);

    using WithFinger::CenterOf;
    engine::Vector2 CenterOf(std::string_view path) { return CenterOf(Find(path)); }
    /// Its rectangle in the canvas's units, from the canvas's bottom left.
    engine::Rect AreaOf(std::string_view path);

    using WithFinger::Click;
    void Click(std::string_view path) { Click(CenterOf(path)); }

    /// Draws the screen.
    static engine::Bitmap Capture();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::EventSystem> events;
};
