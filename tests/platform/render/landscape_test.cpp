/*
 * Builds one outdoor scene and checks a captured frame of it at a handful of pixels. The fixture's
 * constructor loads camera, sun and fire from JSON, sets the sky, adds ball, cube and ground, and
 * lets a second pass, so a test can capture at once. PixelOver turns world points into frame
 * pixels through the main camera, which ties the checks on ball and fire to places in the scene.
 */
#include "platform/render/lighting/render_settings.h"
#include "platform/render/textures/texture2d.h"
#include "support/render/render_test.h"

namespace engine {
namespace {

constexpr Vector3 kBallPlace(-2, 0.75F, 0);
constexpr Vector3 kFirePlace(0.3F, 0.5F, -2);

// Red must be over 100 and more than twice each other channel: (200, 90, 80) passes, (200, 110,
// 80) does not.
bool IsRed(Color32 pixel) {
    return pixel.r > 100 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
}

/// A small sunlit scene that uses most of the renderer at once.
class Landscape : public RenderTest {
protected:
    Landscape() {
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
        // The longest particle lifetime is 1 s, so by now the fire has reached its steady size,
        // about 90 * 0.8 = 72 particles.
        RunFor(1);
    }

    static Ref<Material> AddShape(PrimitiveType type, Vector3 position, float scale, Color color) {
        const Ref<GameObject> shape = CreatePrimitive(type);
        shape->transform().SetLocalPose(position, {}, Vector3::One() * scale);
        // GetMaterial gives this renderer its own instance, so the colour set here doesn't reach
        // other shapes.
        const Ref<Material> material = shape->GetComponent<Renderer>()->GetMaterial();
        material->SetMainColor(color);
        return material;
    }

    static void AddGround() {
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
        return frame.At(Mathf::FloorToInt(point.x), Mathf::FloorToInt(point.y));
    }
};

TEST_F(Landscape, ShowsLitShapesOnTheGroundUnderTheSky) {
    const Bitmap frame = Capture("Landscape");
    EXPECT_TRUE(IsRed(PixelOver(frame, kBallPlace)));
    // The sun's rotation of (45, 40, 0) sends light down, to the right and away from the camera;
    // this offset points back against it. Both offsets are shorter than the ball's radius of 0.75
    // and lean towards the camera.
    const Vector3 towardsSun(-0.35F, 0.5F, -0.4F);
    const Vector3 awayFromSun(0.5F, -0.2F, -0.4F);
    EXPECT_GT(PixelOver(frame, kBallPlace + towardsSun).r, PixelOver(frame, kBallPlace + awayFromSun).r + 50);
    EXPECT_GT(PixelOver(frame, kFirePlace).r, 230);
    // Rows count from the bottom: y = 5 is grass, y = 745 is sky.
    EXPECT_GT(frame.At(5, 5).g, frame.At(5, 5).r + 30);
    EXPECT_GT(frame.At(5, 745).b, frame.At(5, 745).r + 50);
}

}  // namespace
}  // namespace engine
