#pragma once

#include "platform/input/input_feed.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rect/rect_utility.h"

/// Gives an engine fixture a finger: `class ShopTest : public WithFinger<ClientTest>`. Each gesture steps the frames
/// that it takes.
template <class Fixture>
class WithFinger : public Fixture {
protected:
    /// The middle of an object's rectangle on the screen, whichever canvas it is on.
    static engine::Vector2 CenterOf(engine::GameObject& object) {
        const engine::RectTransform& rect = engine::RectTransform::Of(object);
        const engine::Canvas* above = engine::Canvas::Above(rect);
        const engine::Vector3 center = rect.TransformPoint(engine::Vector3(rect.GetRect().Center()));
        return engine::RectUtility::WorldToScreenPoint(above ? above->GetEventCamera() : nullptr, center);
    }

    void Press(engine::Vector2 point) {
        m_Finger = point;
        engine::InputFeed::FingerDown(point);
        this->Step();
    }

    void MoveTo(engine::Vector2 point, int frames = 1) {
        const engine::Vector2 start = std::exchange(m_Finger, point);
        for (int frame = 1; frame <= frames; ++frame) {
            engine::InputFeed::FingerMove(engine::Vector2::Lerp(start, point, static_cast<float>(frame) / frames));
            this->Step();
        }
    }

    void Release() {
        engine::InputFeed::FingerUp(m_Finger);
        this->Step();
    }

    void Click(engine::Vector2 point) {
        Press(point);
        Release();
    }
    void Click(engine::GameObject& object) { Click(CenterOf(object)); }

    /// Lets go while still moving, so a scroll view glides on.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10) {
        Press(from);
        MoveTo(to, frames);
        Release();
    }

private:
    engine::Vector2 m_Finger;
};
