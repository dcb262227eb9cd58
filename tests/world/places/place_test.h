#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "support/ui/with_finger.h"

/// The sample client, a finger, and the sample's stages to walk through.
class PlaceTest : public WithFinger<ClientTest> {
protected:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using GameObject = engine::GameObject;

    /// Waits until the models have come and the camera has settled.
    void Enter(const std::string& stage) {
        RunLuaRoutine("Stages.Go('" + stage + "') Stages.Wait()");
        RunFor(1.5);
    }

    static Vector3 PlaceOf(std::string_view name) { return GameObject::Find(name)->transform().GetPosition(); }
    static Vector2 OnScreen(Vector3 world) { return engine::Camera::Main()->WorldToScreenPoint(world).XY(); }
    static Vector2 ScreenAt(float x, float y) {
        return {x * static_cast<float>(engine::Screen::GetWidth()),
                y * static_cast<float>(engine::Screen::GetHeight())};
    }
    static void SavePicture(std::string_view name) { SaveFrame(engine::Graphics::Capture(), name); }

    /// Late enough to pass the debounce of the click before.
    void Tap(Vector2 point) {
        RunFor(0.25);
        Click(point);
    }
    void TapAt(Vector3 world) { Tap(OnScreen(world)); }

    /// Puts the boxes "Near" and "Far" in the line of sight of the screen's middle, high above the ground.
    static void AddTwoBoxes() {
        const engine::Transform& eye = engine::Camera::Main()->transform();
        Make(R"({"name": "Near", "BoxCollider": {}})")->transform().SetPosition(eye.TransformPoint({0, 0, 3}));
        Make(R"({"name": "Far", "BoxCollider": {}})")->transform().SetPosition(eye.TransformPoint({0, 0, 100}));
    }
};
