/*
 * Checks cameras by drawing small scenes and comparing single pixels of the captured frame. Most
 * tests add a pixel camera, under which quad rectangles match frame pixels with y pointing up,
 * then set layers, clear modes or effects and call Capture. Others look at point conversion
 * without drawing, at textures that cameras draw into, and at when drawing happens at all.
 * Settings are made before the capture that is to show them.
 */
#include "platform/render/cameras/bloom.h"
#include "platform/render/cameras/post_process_layer.h"
#include "platform/render/lighting/projector.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/quality_settings.h"
#include "platform/render/textures/texture2d.h"
#include "support/render/render_test.h"

namespace engine {
namespace {

using Cameras = RenderTest;

TEST_F(Cameras, ConvertPointsAsTheyDrawThem) {
    Screen::SetResolution(200, 100);
    const Ref<Camera> camera = Make(R"({"position": [0, 0, -10], "scale": [-1, 1, 1], "components": [{"type": "Camera",
        "fieldOfView": 90, "rect": [0.5, 0, 0.5, 1]}]})")
                                   ->GetComponent<Camera>();
    // The camera fills the right half, 100 pixels square. At distance 10 a 90 degree view reaches
    // 10 units to each side, so 5 lands three quarters across: 100 + 75 = 175. The negative scale
    // must not mirror this.
    EXPECT_THAT(camera->WorldToScreenPoint({5, 5, 0}), IsNear(175, 75, 10));
    EXPECT_THAT(camera->ScreenToWorldPoint({175, 75, 10}), IsNear(5, 5, 0));
    // Ten units behind the camera the division by a negative depth flips the point: 5 / -10 =
    // -0.5, which is 0.25 of the viewport.
    EXPECT_THAT(camera->WorldToViewportPoint({5, 5, -20}), IsNear(0.25F, 0.25F, -10));
    const Ray ray = camera->ScreenPointToRay({175, 75});
    EXPECT_THAT(ray.GetPoint(*Plane(Vector3::Back(), {}).Raycast(ray)), IsNear(5, 5, 0));
    EXPECT_EQ(Window::ContextId(), 0) << "nothing was drawn so far";

    AddQuad({4, 4, 2, 2}, Color::Red());
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(175, 75), IsColor(Color::Red()));
    // This is where the quad would appear if the camera's negative scale mirrored the picture.
    EXPECT_THAT(frame.At(125, 75), IsColor(camera->backgroundColor));
    // Left of the camera's rectangle, where nothing draws.
    EXPECT_THAT(frame.At(75, 75), IsColor(Color::Black()));
}

TEST_F(Cameras, DrawInOrderOfDepthWithTheirMasksAndClearModes) {
    const Ref<Camera> upper = AddPixelCamera();
    upper->depth = 10;
    // Clearing depth alone keeps the lower camera's colours, yet stops its red quad from hiding
    // the green one.
    upper->clearFlags = CameraClearFlags::Depth;
    upper->cullingMask = LayerMask::OfLayer(Layers::kUI);
    const Ref<Camera> lower = AddPixelCamera();
    lower->backgroundColor = Color::Blue();
    lower->cullingMask = LayerMask::OfLayer(Layers::kDefault);
    AddQuad({0, 0, 60, 100}, Color::Red());
    AddQuad({0, 0, 30, 100}, Color::Green(), 50)->gameObject().SetLayer(Layers::kUI);

    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(10, 50), IsColor(Color::Green()));
    EXPECT_THAT(frame.At(50, 50), IsColor(Color::Red()));
    EXPECT_THAT(frame.At(90, 50), IsColor(Color::Blue()));

    EXPECT_EQ(Camera::Main(), upper);
    upper->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), lower);
    EXPECT_THAT(Capture().At(10, 50), IsColor(Color::Red()));
}

TEST_F(Cameras, ASilhouetteTextureIsProjectedOntoTheLayersThatTakeIt) {
    constexpr int kCasterLayer = 8;
    constexpr int kIgnoredLayer = 9;
    // The casters are kept out of the visible picture, so only their shadows can change the white
    // quads.
    AddPixelCamera()->cullingMask = ~LayerMask::OfLayer(kCasterLayer);
    AddQuad({0, 0, 100, 50}, Color::White(), 10);
    AddQuad({0, 50, 100, 50}, Color::White(), 10)->gameObject().SetLayer(kIgnoredLayer);
    AddQuad({10, 10, 30, 80}, Color::Blue())->gameObject().SetLayer(kCasterLayer);
    AddQuad({60, 10, 30, 80}, Color::Red(), 0, ShaderNames::kTransparent)->gameObject().SetLayer(kCasterLayer);

    const Ref<Camera> light = AddPixelCamera();
    light->cullingMask = LayerMask::OfLayer(kCasterLayer);
    light->targetTexture = RenderTexture::Create({.width = 64, .height = 64, .format = RenderTextureFormat::R8});
    // Replacement goes by the RenderType tag: the transparent red quad has another value than the
    // silhouette shader and is left out of the texture.
    light->SetReplacementShader(Shader::Find(ShaderNames::kSilhouette), "RenderType");
    light->farClipPlane = 101;
    const Ref<Projector> projector = light->gameObject().AddComponent<Projector>();
    // Copies the lens values shared by both types, so that the projection lines up with the
    // texture the light camera drew. It has to follow the change of the far plane, since later
    // changes to the camera are not carried over.
    static_cast<Lens&>(*projector) = *light;
    projector->ignoreLayers = LayerMask::OfLayer(kIgnoredLayer);
    projector->material = Material::Create(ShaderNames::kProjectedShadow);
    projector->material->SetTexture("_ShadowTex", light->targetTexture);
    projector->material->SetFloat("_shadowfactor", 0.5F);

    const Bitmap frame = Capture();
    // White times the shadow factor of 0.5, inside the blue caster's outline.
    EXPECT_THAT(frame.At(25, 25), IsColor(Color::Gray()));
    EXPECT_THAT(frame.At(25, 75), IsColor(Color::White())) << "an ignored layer";
    EXPECT_THAT(frame.At(75, 25), IsColor(Color::White())) << "a caster of another render type";
}

TEST_F(Cameras, PublishTheirDepthAndShowTheSkyBehindEverything) {
    const Ref<Camera> camera = AddPixelCamera();
    camera->clearFlags = CameraClearFlags::Skybox;
    camera->depthTextureMode = DepthTextureMode::Depth;
    camera->farClipPlane = 200;
    AddQuad({0, 0, 50, 100}, Color::Red());
    Single<RenderSettings>().skybox = Material::Create(ShaderNames::kUnlit);
    Single<RenderSettings>().skybox->SetMainColor(Color::Cyan());

    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(25, 50), IsColor(Color::Red()));
    EXPECT_THAT(frame.At(75, 50), IsColor(Color::Cyan()));
    const Bitmap depth = Shader::Globals().GetTexture("_CameraDepthTexture").As<RenderTexture>()->ReadBack();
    // Grey means halfway to the far plane of 200. The sky writes no depth, so its side keeps the
    // cleared value, white.
    EXPECT_THAT(depth.At(25, 50), IsColor(Color::Gray()));
    EXPECT_THAT(depth.At(75, 50), IsColor(Color::White()));
}

TEST_F(Cameras, ImageEffectsRunWhileEnabled) {
    const Ref<Camera> camera = AddPixelCamera();
    AddQuad({0, 0, 50, 100}, Color::Red());
    const Ref<Bloom> bloom = camera->gameObject().AddComponent<Bloom>();
    // Three pixels beyond the quad's edge at 50, so any red here has been spread by the bloom.
    EXPECT_THAT(Capture().At(53, 50), IsColor(Color::Black())) << "red is too dark to glow";
    bloom->threshold = 0;
    EXPECT_GT(Capture().At(53, 50).r, 10);

    bloom->SetEnabled(false);
    camera->gameObject().AddComponent<PostProcessLayer>()->saturation = 0;
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(53, 50), IsColor(Color::Black()));
    // With no saturation, pure red leaves only its share of the brightness, 0.299, in all three
    // channels.
    EXPECT_THAT(frame.At(25, 50), IsColor(Color::White() * 0.299F));
}

TEST_F(Cameras, AntiAliasingSoftensEdges) {
    AddPixelCamera();
    AddQuad({0, 0, 50.5F, 100}, Color::White());
    Single<QualitySettings>().antiAliasing = 2;
    // Pixel 50 spans 50 to 51 and the quad ends at 50.5, so one of the two samples is covered.
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Gray()));
}

TEST_F(Cameras, AHeadlessRunDrawsOnlyOnDemand) {
    const Ref<Camera> camera = AddPixelCamera();
    camera->targetTexture = RenderTexture::Create({8, 8});
    camera->backgroundColor = Color::Green();
    Step(3);
    // Has to be checked before ReadPixels, which makes the camera draw and so creates the texture.
    EXPECT_FALSE(camera->targetTexture->IsCreated());

    const Ref<Texture2D> copy = Texture2D::Create(4, 4);
    // The source is cut to the 8 x 8 texture, leaving 2 x 2 pixels from (6, 6). Placed at (1, 1)
    // they reach (2, 2), and (3, 3) stays untouched.
    copy->ReadPixels(camera->targetTexture, {6, 6, 100, 100}, 1, 1);
    EXPECT_EQ(copy->GetPixel(2, 2), Color::Green());
    EXPECT_EQ(copy->GetPixel(3, 3), Color::Clear());

    camera->backgroundColor = Color::Red();
    Graphics::SetDrawsEveryFrame(true);
    Step();
    EXPECT_THAT(camera->targetTexture->ReadBack().At(0, 0), IsColor(Color::Red()));

    // Drawing must also work in an engine started anew after graphics were already in use.
    RestartEngine();
    AddPixelCamera();
    AddQuad({0, 0, 100, 100}, Color::Blue());
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Blue()));
}

}  // namespace
}  // namespace engine
