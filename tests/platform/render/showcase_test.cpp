/*
 * Puts a sunlit scene to two uses: a captured frame checked by its pixels, and a real window on a
 * virtual display that is resized and asked to close. The window test sends its events from
 * outside the engine, through xdotool and a signal, and polls in real time until window and
 * picture have caught up. A separate death test hides the OpenGL ES driver from a fresh process
 * and checks what the error message tells the user; it needs neither the scene nor the fixture.
 */
#include <csignal>
#include <cstdlib>

#include "platform/base/scope_exit.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/textures/texture2d.h"
#include "support/render/render_test.h"
#include "support/render/virtual_display.h"

namespace engine {
namespace {

constexpr Vector3 kBallPlace(-2, 0.75F, 0);
constexpr Vector3 kFirePlace(0.3F, 0.5F, -2);

bool IsRed(Color32 pixel) {
    return pixel.r > 100 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
}

/// A small sunlit scene that uses most of the renderer at once.
class Showcase : public RenderTest {
protected:
    Showcase() {
        Make(R"({"children": [
            {"name": "Camera", "tag": "MainCamera", "position": [0, 2.5, -7], "rotation": [10, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 45}, {"type": "Bloom", "threshold": 0.9}]},
            {"name": "Sun", "rotation": [45, 40, 0], "components": [{"type": "Light", "color": "#fff2d8", "intensity": 0.7},
             {"type": "SceneLighting", "fog": true, "fogColor": [0.8, 0.88, 0.95], "fogEndDistance": 60}]},
            {"name": "Fire", "position": [0.3, 0.2, -2], "components": [
             {"type": "Light", "lightType": "Point", "color": "#ff8030", "range": 3},
             {"type": "ParticleSystem", "rate": 90, "radius": 0.15, "angle": 8, "size": [0.3, 0.5], "lifetime": [0.6, 1],
              "colorOverLifetime": ["#ffe060", "#ff9020", "#ff300000"], "sizeOverLifetime": [1, 0.3]}]}]})");
        Single<RenderSettings>().skybox = Material::Create(ShaderNames::kSky);
        Single<RenderSettings>().UpdateEnvironment();
        AddShape(PrimitiveType::Sphere, kBallPlace, 1.5F, {0.9F, 0.2F, 0.15F});
        AddShape(PrimitiveType::Cube, {2.2F, 0.75F, 1}, 1.5F, {0.9F, 0.75F, 0.5F});
        AddGround();
        RunFor(1);
    }

    static Ref<Material> AddShape(PrimitiveType type, Vector3 position, float scale, Color color) {
        const Ref<GameObject> shape = CreatePrimitive(type);
        shape->transform().SetLocalPose(position, {}, Vector3::One() * scale);
        const Ref<Material> material = shape->GetComponent<Renderer>()->GetMaterial();
        material->SetMainColor(color);
        return material;
    }

    static void AddGround() {
        // Two grey squares on opposite corners of a white tile make a checkerboard, which Repeat
        // carries across the plane 100 times each way and the grass colour tints.
        Bitmap squares(32, 32, {255, 255, 255});
        squares.Paste(Bitmap(16, 16, {220, 220, 220}), {0, 0, 16, 16}, 0, 0);
        squares.Paste(Bitmap(16, 16, {220, 220, 220}), {0, 0, 16, 16}, 16, 16);
        const Ref<Texture2D> texture = Texture2D::Create(squares);
        texture->wrapMode = TextureWrap::Repeat;
        texture->SetMipmaps(true);
        const Ref<Material> grass = AddShape(PrimitiveType::Plane, {}, 20, {0.45F, 0.7F, 0.3F});
        grass->SetMainTexture(texture);
        grass->SetMainTextureScale({100, 100});
    }

    static Color32 PixelOver(const Bitmap& frame, Vector3 world) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(world);
        // Flooring picks the pixel that holds the point. The point must lie inside the frame, and
        // the frame must be as large as the screen the camera projects to.
        return frame.At(Mathf::FloorToInt(point.x), Mathf::FloorToInt(point.y));
    }
};

TEST_F(Showcase, ShowsLitShapesOnTheGroundUnderTheSky) {
    const Bitmap frame = Capture("showcase");
    EXPECT_TRUE(IsRed(PixelOver(frame, kBallPlace)));
    const Vector3 towardsSun(-0.35F, 0.5F, -0.4F);
    const Vector3 awayFromSun(0.5F, -0.2F, -0.4F);
    EXPECT_GT(PixelOver(frame, kBallPlace + towardsSun).r, PixelOver(frame, kBallPlace + awayFromSun).r + 50);
    EXPECT_GT(PixelOver(frame, kFirePlace).r, 230);
    EXPECT_GT(frame.At(5, 5).g, frame.At(5, 5).r + 30);
    EXPECT_GT(frame.At(5, 745).b, frame.At(5, 745).r + 50);
}

TEST_F(Showcase, RunsInAWindowAndFollowsAResize) {
    const VirtualDisplay display;
    // Locals are destroyed in reverse order, so the engine shuts down while the display still
    // exists, also when an ASSERT leaves the test early.
    const ScopeExit closeWindow([this] { ShutDownEngine(); });
    Screen::OpenWindow("Showcase", {400, 300});
    Screen::SetResolution(200, 150);
    Step();

    // With the window in the corner its pixels coincide with the display's, which the PixelAt
    // calls below rely on.
    ASSERT_EQ(std::system("xdotool search --name Showcase windowmove 0 0 windowsize 800 400"), 0);
    ASSERT_TRUE(RunUntilInRealTime([] { return Single<Window>().GetSize() == PixelSize{800, 400}; }));
    // The resolution keeps its ratio to the window: 200 of 400 was half, so 800 x 400 gives 400 x
    // 200. Window point (200, 100) becomes x = 100 and, with y counted from the bottom, 200 - 50 =
    // 150.
    EXPECT_EQ(Screen::GetSize(), (PixelSize{400, 200}));
    EXPECT_THAT(Screen::FromWindowPoint({200, 100}), IsNear(100, 150));

    const Vector3 ball = Camera::Main()->WorldToViewportPoint(kBallPlace);
    EXPECT_TRUE(RunUntilInRealTime([&] { return IsRed(display.PixelAt(ball.x * 800, (1 - ball.y) * 400)); }));
    EXPECT_TRUE(RunUntilInRealTime([&] { return display.PixelAt(790, 390).g > 100; })) << "the new corner is drawn";

    std::raise(SIGTERM);  // SDL reports it like a click on the close button
    Step();
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

void DrawWithoutDriver() {
    // This has to come before anything loads a driver: the vendor list then names only a file that
    // doesn't exist, and EGL finds none.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/missing.json", true);
    try {
        Single<Window>().RequireContext();
    } catch (const GraphicsError& error) {
        std::fputs(error.what(), stderr);
    }
    // Ends the process without exit handlers or static destructors. The code is 0 with or without
    // an error, so the test rests on the message in stderr, which isn't buffered.
    _exit(0);
}

TEST(WindowDeathTest, SaysWhatToInstallWithoutOpenGlEs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, which has not found the driver yet
    EXPECT_EXIT(DrawWithoutDriver(), testing::ExitedWithCode(0), "Install .*libegl-mesa0");
}

}  // namespace
}  // namespace engine
