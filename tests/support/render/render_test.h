#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/meshes/primitives.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/screen.h"
#include "support/engine/engine_test.h"

/// `EXPECT_THAT(frame.At(x, y), IsColor(Color::Red()))` compares red, green and blue, within `tolerance` of 255.
testing::Matcher<engine::Color32> IsColor(engine::Color expected, int tolerance = 3);

/// Writes build/PRESET/frames/NAME.png, for a person to look at.
void SaveFrame(const engine::Bitmap& frame, std::string_view name);
/// Draws the screen as the scene stands, and saves it when given a name: `const Bitmap frame = Capture("Town");`
engine::Bitmap Capture(std::string_view name = {});

/// An engine whose pictures a test looks at.
class RenderTest : public EngineTest {
protected:
    /// Makes the screen that large, and adds a main camera that clears to black and whose world units are the
    /// screen's pixels. It stands at z = -100.
    static engine::Ref<engine::Camera> AddPixelCamera(int width = 100, int height = 100);
    /// An unlit rectangle of one colour that faces such a camera.
    static engine::Ref<engine::MeshRenderer> AddQuad(engine::Rect area, engine::Color color, float z = 0,
                                                     std::string_view shader = engine::ShaderNames::kUnlit);
};
