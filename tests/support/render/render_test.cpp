/*
 * Sets up scenes whose world units are screen pixels, and captures and compares what is drawn. A
 * test adds the pixel camera, places quads in pixel coordinates, then takes a Bitmap with Capture
 * and matches its pixels with IsColor.
 */
#include "support/render/render_test.h"

#include "platform/os/files.h"

using namespace engine;

namespace {

MATCHER_P2(HasColor, expected, tolerance, "") {
    // The channels are widened to int, so a difference may be negative. With a tolerance of 3, 252
    // matches 255 and 251 does not; alpha is not compared.
    const auto isClose = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return isClose(arg.r, expected.r) && isClose(arg.g, expected.g) && isClose(arg.b, expected.b);
}

}  // namespace

testing::Matcher<Color32> IsColor(Color expected, int tolerance) {
    return HasColor(Color32(expected), tolerance);
}

void SaveFrame(const Bitmap& frame, std::string_view name) {
    // Starts from the executable and not from the working directory, so the pictures land in the
    // same place wherever a test is started.
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "../frames";
    Files::CreateFolder(folder);
    Files::WriteUnsynced(folder / Format("{0}.png", name), frame.EncodePng());
}

Bitmap Capture(std::string_view name) {
    Bitmap frame = Graphics::Capture();
    if (!name.empty()) SaveFrame(frame, name);
    return frame;
}

Ref<Camera> RenderTest::AddPixelCamera(int width, int height) {
    Screen::SetResolution(width, height);
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->gameObject().SetTag(std::string(Camera::kMainTag));
    // At 100 x 100 the camera stands at (50, 50) and sees 50 units up and down, so the view runs
    // from 0 to 100.
    camera->transform().SetPosition({width / 2.0F, height / 2.0F, -100});
    camera->orthographic = true;
    camera->orthographicSize = height / 2.0F;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    return camera;
}

Ref<MeshRenderer> RenderTest::AddQuad(Rect area, Color color, float z, std::string_view shader) {
    const Ref<MeshRenderer> quad = CreatePrimitive(PrimitiveType::Quad)->GetComponent<MeshRenderer>();
    quad->transform().SetPosition(Vector3(area.Center(), z));
    quad->transform().SetLocalScale(Vector3(area.Size(), 1));
    // Each quad gets a material of its own, so setting the colour does not tint other quads.
    quad->SetSharedMaterial(Material::Create(shader));
    quad->GetSharedMaterial()->SetMainColor(color);
    return quad;
}
