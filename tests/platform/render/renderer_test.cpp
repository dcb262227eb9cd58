/*
 * Checks which draws reach a camera and what colour they leave, from sorting, stencil and material
 * rules to culling, lighting, skinning, sprites and debug lines. Most tests place something in the
 * pixel camera's view, change a property and read pixels from Capture. The culling tests count the
 * entries of a fresh DrawQueue instead, so a draw that is wrongly dropped or kept shows even where
 * no pixel would tell. Batch feeds the same queue as a source that isn't a renderer.
 */
#include "platform/render/debug_lines.h"
#include "platform/render/lighting/light.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/pipeline/draw_queue.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/render/renderers/sorting_layers.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/instantiate.h"
#include "support/render/render_test.h"

namespace engine {
namespace {

class Renderers : public RenderTest {
protected:
    Ref<Camera> camera = AddPixelCamera();
};

/// Hands over one batch, as a canvas does.
struct Batch : DrawSource {
    // The call points at this object's own geometry, so a Batch must stay where it was built and
    // not be copied. The six indices are the two triangles of one rectangle. Drawing is switched
    // on last, once the call is complete.
    Batch(Rect area, Color color) {
        geometry.Edit().AddRect(area, {0, 0, 1, 1}, Color32(color));
        call = {.geometry = &geometry, .range = {0, 6}, .material = Material::Default(ShaderNames::kUi).Get()};
        SetDrawing(true);
    }
    void CollectDraws(DrawQueue& queue) override {
        // An overlay batch joins only a queue without a camera, and any other batch only a queue
        // with one. Call and order are handed over at each collection, so a test can change them
        // between captures.
        if (isOverlay == (queue.GetCamera() == nullptr)) queue.Add(call, order);
    }

    Geometry geometry;
    DrawCall call;
    DrawOrder order;
    bool isOverlay = false;
};

TEST_F(Renderers, SortByLayerThenOrderThenDistance) {
    SortingLayers::Define({"Behind", "Default", "Top"});
    const Ref<Renderer> near = AddQuad({0, 0, 100, 100}, Color::Red(), -1, ShaderNames::kTransparent);
    const Ref<Renderer> far = AddQuad({0, 0, 100, 100}, Color::Green(), 1, ShaderNames::kTransparent);
    Batch batch({0, 0, 100, 100}, Color::Blue());
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Red()));
    far->SetSortingOrder(1);
    // This name isn't a defined layer, and the quad sorts as in Default: its order 1 beats the
    // batch now, but the batch beats it next from Top with order -5, which it could not if the
    // quad were in Top too.
    far->SetSortingLayerName("Defalut");
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Green()));
    batch.order = {.sortingLayer = SortingLayers::ValueOf("Top"), .sortingOrder = -5};
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Blue()));
    near->SetSortingLayerName("Top");
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Red()));
}

TEST_F(Renderers, AreMaskedByStencilAndClippedByRectangle) {
    Batch mask({0, 0, 50, 100}, Color::White());
    mask.call.stencil = {.reference = 7, .onPass = StencilOp::Replace};
    mask.call.writesColor = false;
    Batch clearMask({50, 0, 50, 100}, Color::Clear());
    clearMask.call.stencil = mask.call.stencil;
    // Clear has alpha 0, below the cutoff, so the fragments are dropped before they can write 7.
    // The stencil stays unset in the right half, and the effect is missing there.
    clearMask.call.alphaCutoff = 0.01F;
    const Ref<Renderer> effect = AddQuad({0, 0, 100, 50}, Color::Red(), 0, ShaderNames::kAdditive);
    // The masks keep order 0, so they are drawn first and the stencil is ready when the effect
    // tests it.
    effect->SetSortingOrder(1);
    effect->GetMaterial()->SetInt("_Stencil", 7);
    effect->GetMaterial()->SetInt("_StencilComp", 3);
    Batch overlay({0, 0, 100, 100}, Color::Green());
    overlay.isOverlay = true;
    overlay.call.localToWorld = Matrix4x4::Translate({10, 0, 0});
    // The clip rectangle is in the batch's own space and moves with its matrix: x 0 to 20 becomes
    // 10 to 30, so pixel 29 is green and 30 is black.
    overlay.call.clipRect = Rect(0, 80, 20, 10);

    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(25, 25), IsColor(Color::Red()));
    EXPECT_THAT(frame.At(75, 25), IsColor(Color::Black()));
    EXPECT_THAT(frame.At(29, 80), IsColor(Color::Green()));
    EXPECT_THAT(frame.At(30, 80), IsColor(Color::Black()));
    EXPECT_THAT(frame.At(29, 79), IsColor(Color::Black()));
}

TEST_F(Renderers, BlocksAndInstancesLeaveTheSharedMaterialAlone) {
    const Ref<Renderer> left = AddQuad({0, 0, 30, 100}, Color::Red());
    const Ref<Material> shared = left->GetSharedMaterial();
    const Ref<Renderer> middle = AddQuad({30, 0, 30, 100}, {});
    const Ref<Renderer> right = AddQuad({60, 0, 30, 100}, {});
    const Ref<Material> glow = Material::Create(ShaderNames::kAdditive);
    glow->SetMainColor(Color::Blue());
    left->SetSharedMaterials({shared, glow});
    middle->SetSharedMaterial(shared);
    middle->EditPropertyBlock().SetColor("_Color", Color::Green());
    right->SetSharedMaterial(shared);
    // GetMaterial makes an instance for this renderer before the colour changes. Were the shared
    // material written instead, the left quad would lose its red and not come out magenta.
    right->GetMaterial()->SetMainColor(Color::Yellow());

    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(15, 50), IsColor(Color::Magenta())) << "a surplus material draws the mesh again";
    EXPECT_THAT(frame.At(45, 50), IsColor(Color::Green()));
    EXPECT_THAT(frame.At(75, 50), IsColor(Color::Yellow()));

    const Ref<GameObject> copy = Instantiate(right->gameObject());
    DestroyImmediate(right->gameObject());
    EXPECT_THAT(Capture().At(75, 50), IsColor(Color::Yellow())) << "the copy still uses the instance";
    const int liveCount = Object::LiveCount();
    const Ref<GameObject> brief = Instantiate(*copy);
    brief->GetComponent<Renderer>()->GetMaterial();
    DestroyImmediate(brief);
    EXPECT_EQ(Object::LiveCount(), liveCount);
}

TEST_F(Renderers, AreCulledOutOfViewAndComeBackWhenAParentMovesOrMirrorsThem) {
    const Ref<GameObject> parent = GameObject::Create();
    AddQuad({-500, 0, 50, 100}, Color::Red())->transform().SetParent(parent->transform());
    EXPECT_THAT(DrawQueue(camera.Get()).Collect(), testing::IsEmpty());

    // The mirror maps the quad's x from -500..-450 to 500..450, and the parent's -400 brings that
    // to 50..100. Mirroring also turns the winding round, and the face must still be drawn.
    parent->transform().SetLocalPose({-400, 0, 0}, {}, {-1, 1, 1});
    EXPECT_THAT(Capture().At(75, 50), IsColor(Color::Red()));
}

TEST_F(Renderers, StayCulledRightAsTheyMoveScaleChangeParentLayerOrMeshAppearAndGo) {
    constexpr int kSkippedLayer = 3;
    camera->cullingMask = ~LayerMask::OfLayer(kSkippedLayer);
    const Ref<MeshRenderer> quad = AddQuad({40, 40, 20, 20}, Color::Red());
    Transform& moved = quad->transform();
    const Ref<GameObject> aside = GameObject::Create();
    aside->transform().SetPosition({-500, 0, 0});
    const auto squareAt = [](float x) {
        GeometryData square;
        square.AddRect({x - 0.5F, -0.5F, 1, 1}, {});
        return square;
    };
    const Ref<Mesh> reshaped = Mesh::Create(squareAt(0));
    // Each call builds a new queue without running a frame, so the change just before it has to
    // count at once.
    const auto expectDraws = [&](std::size_t count, std::string_view change) {
        EXPECT_EQ(DrawQueue(camera.Get()).Collect().size(), count) << change;
    };

    expectDraws(1, "in view");
    moved.SetPosition({200, 50, 0});
    expectDraws(0, "moved out of view");
    moved.SetLocalScale({400, 20, 1});
    expectDraws(1, "widened into view");
    moved.SetLocalScale({20, 20, 1});
    expectDraws(0, "narrowed again");

    // Keeping the local pose puts the quad at -500 + 200 = -300. Later, local 550 gives 50, then
    // 150 once the parent stands at -400, and -400 + 0.8 * 550 = 40 after the parent shrinks.
    moved.SetParent(aside->transform(), false);
    expectDraws(0, "under a parent further out");
    moved.SetLocalPosition({550, 50, 0});
    expectDraws(1, "moved into view under it");
    aside->transform().SetPosition({-400, 0, 0});
    expectDraws(0, "the parent moves it out");
    aside->transform().SetLocalScale({0.8F, 1, 1});
    expectDraws(1, "the parent shrinks it back in");
    // Keeping the world pose leaves the quad at x = 40 with a width of 16, and cuts it off from
    // what the old parent does next.
    moved.SetParent(nullptr, true);
    aside->transform().SetPosition({0, 0, 0});
    expectDraws(1, "a root again where it stood, the old parent moving on alone");

    quad->gameObject().SetLayer(kSkippedLayer);
    expectDraws(0, "on a layer the camera skips");
    quad->gameObject().SetLayer(0);
    expectDraws(1, "back on its layer");
    quad->SetMesh(reshaped);
    expectDraws(1, "given another mesh");
    // The square moves 10 mesh units sideways, which the scale of 16 makes 160 pixels: the quad's
    // transform is unchanged, yet its bounds leave the view.
    reshaped->SetData(squareAt(10));
    expectDraws(0, "its mesh reshaped out of view");
    reshaped->SetData(squareAt(0));
    expectDraws(1, "and back");

    const Ref<GameObject> copy = Instantiate(quad->gameObject());
    expectDraws(2, "copied");
    copy->transform().SetPosition({-200, 50, 0});
    expectDraws(1, "the copy moved out");
    copy->transform().Translate({240, 0, 0}, Space::World);
    expectDraws(2, "the copy moved back");
    DestroyImmediate(copy);
    expectDraws(1, "the copy destroyed");

    quad->SetEnabled(false);
    expectDraws(0, "disabled");
    // A move made while the renderer is off must not be lost: the old place was in view, so a
    // stale one would count 1 here.
    moved.SetPosition({-200, 50, 0});
    quad->SetEnabled(true);
    expectDraws(0, "moved out while disabled, then enabled");
    quad->gameObject().SetActive(false);
    moved.SetPosition({50, 50, 0});
    quad->gameObject().SetActive(true);
    expectDraws(1, "moved back while inactive, then activated");
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Red()));
}

// Sources are tested four at once, each four starting with the side of the view that last left them all out.
TEST_F(Renderers, ManyAreCulledRightAsTheyCrossFromSideToSideAndComeAndGo) {
    std::vector<Ref<MeshRenderer>> quads;
    const auto place = [&](int i, float x) { quads[i]->transform().SetPosition({x, 0, 0}); };
    for (int i = 0; i < 12; ++i) {
        quads.push_back(AddQuad({0, 40, 20, 20}, Color::Red()));
        place(i, -1000 - 100.0F * i);
    }
    // This batch adds one to each count below, so 1 means that no quad is in view.
    const Batch always({0, 0, 10, 10}, Color::Blue());
    const auto expectDraws = [&](std::size_t count, std::string_view change) {
        EXPECT_EQ(DrawQueue(camera.Get()).Collect().size(), count) << change;
    };

    expectDraws(1, "all out to the left, and what is never culled");
    for (int i = 0; i < 12; ++i) place(i, 1000 + 100.0F * i);
    expectDraws(1, "all out to the right");
    place(5, 40);
    expectDraws(2, "one of four back in view");
    // This mixes the sides within a group of four: of quads 0 to 3, 0 and 3 are now left, 2 is
    // right and 1 comes into view, so no single side rules out the four together.
    for (const int i : {0, 3, 6, 9}) place(i, -1000);
    place(1, 30);
    expectDraws(3, "some out to the left, the rest to the right, two in view");
    place(1, 40 - 3000);
    place(5, 40 + 3000);
    expectDraws(1, "out again on the other sides");

    // Quads 1, 5, 9 and 11 remain, and later calls may use only these, since the other entries
    // refer to destroyed objects. The batch, quad 9 and the new quad make 3.
    for (const int i : {0, 2, 3, 4, 6, 7, 8, 10}) DestroyImmediate(quads[i]->gameObject());
    place(9, 40);
    const Ref<MeshRenderer> late = AddQuad({40, 40, 20, 20}, Color::Red());
    expectDraws(3, "most gone and their places closed up, one back in view and one new");
    place(11, 40);
    place(9, -1000);
    expectDraws(3, "a kept one in view in another's place");
    place(5, 50);
    expectDraws(4, "and one more");
}

TEST_F(Renderers, AreLitByAmbientSunsLampsAndLightmapsAndFadeInFog) {
    RenderSettings& settings = Single<RenderSettings>();
    settings.ambientLight = {0, 0, 0.5F};
    const Ref<MeshRenderer> wall = AddQuad({0, 0, 100, 100}, Color::White(), 0, ShaderNames::kLit);
    const Ref<Light> sun = Make(R"({"components": [{"type": "Light", "color": "#ff0000"}]})")->GetComponent<Light>();
    Make(R"({"position": [20.5, 20.5, -10],
        "components": [{"type": "Light", "lightType": "Point", "color": "#00ff00", "range": 20}]})");
    EXPECT_THAT(Capture().At(80, 80), IsColor({1, 0, 0.5F}));
    // The lamp is 10 away from this pixel's centre at (20.5, 20.5) and has a range of 20: (1 -
    // (10/20)^2)^2 = 0.5625. At (80, 80) it is out of range.
    EXPECT_THAT(Capture().At(20, 20), IsColor({1, 0.5625F, 0.5F}));

    // At this detail lamps are worked out at the vertices. The nearest corner, (0, 0), is about 31
    // away from the lamp, beyond its range of 20.
    Single<QualitySettings>().shaderDetail = 100;
    EXPECT_THAT(Capture().At(20, 20), IsColor({1, 0, 0.5F})) << "the lamp reaches no vertex";
    sun->cullingMask = 0;
    EXPECT_THAT(Capture().At(80, 80), IsColor({0, 0, 0.5F}));

    // Lightmap texels count double: 64 gives about 0.5 and 128 about 1. The blue is gone because
    // the lightmap takes the place of the ambient light.
    settings.lightmaps = {Texture2D::Create(Bitmap(1, 1, {64, 128, 0}))};
    wall->lightmapIndex = 0;
    EXPECT_THAT(Capture().At(80, 80), IsColor({0.5F, 1, 0}));
    settings.fog = true;
    EXPECT_THAT(Capture().At(80, 80), IsColor(settings.fogColor));
}

TEST_F(Renderers, ASkinFollowsItsBonesIntoView) {
    GeometryData data;
    data.AddRect({-300, 0, 20, 20}, {});
    // The lower edge follows joint 0, the hip, and the upper edge joint 1, the head. The upper
    // edge ends at y = 20 - 20 + 80 = 80, and the hip's 340 brings x from -300..-280 to 40..60.
    // Culling by the mesh's own bounds would therefore lose the skin.
    data.skin = {{{0}}, {{1}}, {{1}}, {{0}}};
    const Ref<GameObject> hip = GameObject::Create();
    const Ref<GameObject> head = GameObject::Create("Head", hip->transform());
    const Ref<SkinnedMeshRenderer> skin = GameObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(Mesh::Create(data, {}, {Matrix4x4(), Matrix4x4::Translate({0, -20, 0})}));
    skin->SetBones({hip->transform(), head->transform()});
    skin->SetSharedMaterial(Material::Default(ShaderNames::kUnlit));
    hip->transform().SetPosition({340, 0, 0});
    head->transform().SetLocalPosition({0, 80, 0});

    EXPECT_THAT(skin->GetBounds().Max(), IsNear(60, 80, 0));
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(50, 75), IsColor(Color::White()));
    EXPECT_THAT(frame.At(50, 85), IsColor(Color::Black()));
    EXPECT_THROW(skin->GetMesh()->SetData(data, {}, {Matrix4x4()}), Error) << "joint 1 has no bind pose";
    EXPECT_THROW(Mesh::Create({.vertices = {Vertex()}, .indices = {0, 0, 1}}), Error);
}

TEST_F(Renderers, JointsFollowTheirBonesThroughPosesNewParentsAndLosses) {
    const Ref<GameObject> hip = GameObject::Create("Hip");
    const Ref<GameObject> tail = GameObject::Create("Tail", hip->transform());
    const Ref<GameObject> spine = GameObject::Create("Spine", hip->transform());
    const Ref<GameObject> head = GameObject::Create("Head", spine->transform());
    const Ref<GameObject> stand = GameObject::Create("Stand");
    const std::vector<Matrix4x4> bindPoses = {Matrix4x4::Translate({0, 1, 0}), Matrix4x4(), Matrix4x4::Scale({2, 1, 1}),
                                              Matrix4x4::Translate({0, -3, 0})};
    const Ref<SkinnedMeshRenderer> skin = GameObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->transform().SetPosition({0, 0, 5});
    skin->SetMesh(Mesh::Create({.vertices = {{}}, .skin = {{}}}, {}, bindPoses));
    // The tail comes before its parent.
    skin->SetBones({tail->transform(), hip->transform(), spine->transform(), head->transform()});
    const auto expectJointsOfBones = [&](std::string_view change) {
        const std::vector<Matrix4x4> joints = skin->ComputeJointMatrices();
        const std::vector<Ref<Transform>>& bones = skin->GetBones();
        for (std::size_t joint = 0; joint < joints.size(); ++joint) {
            // A joint is its bone's world matrix times the bind pose. A joint whose bone is
            // destroyed falls back to the skin's own matrix, without a bind pose.
            const Matrix4x4 expected = bones[joint] ? bones[joint]->LocalToWorldMatrix() * bindPoses[joint]
                                                    : skin->transform().LocalToWorldMatrix();
            EXPECT_EQ(joints[joint], expected) << change << ", joint " << joint;
        }
    };

    hip->transform().SetLocalPose({1, 2, 3}, Quaternion::Euler(0, 30, 0), {1, 1, 1});
    tail->transform().SetLocalPose({0, 0, -1}, Quaternion::Euler(20, 0, 0), {1, 1, 1});
    spine->transform().SetLocalPose({0, 1, 0}, Quaternion::Euler(0, 0, 10), {1, 2, 1});
    head->transform().SetLocalPose({0, 1, 0}, Quaternion::Euler(5, 5, 0), {-1, 1, 1});
    expectJointsOfBones("posed");
    spine->transform().SetLocalPose({0.5F, 1, 0}, Quaternion::Euler(0, 0, -15), {1, 1, 1});
    expectJointsOfBones("posed again");
    stand->transform().SetPosition({-4, 0, 0});
    head->transform().SetParent(stand->transform(), false);
    expectJointsOfBones("the head on a stand");
    head->transform().SetParent(hip->transform(), false);
    expectJointsOfBones("the head on the hip");
    hip->transform().SetPosition({0, -1, 0});
    expectJointsOfBones("the hip moved");
    // The head was moved to the hip before, so only the spine's joint loses its bone.
    DestroyImmediate(spine);
    expectJointsOfBones("the spine gone");
}

TEST_F(Renderers, ASpriteCutFromARenderTextureShowsWhatWasCopiedThere) {
    Bitmap picture(2, 1, {255, 0, 0, 128});
    picture.At(1, 0) = {0, 255, 0, 128};
    const Ref<Texture2D> source = Texture2D::Create(picture);
    source->filterMode = FilterMode::Point;
    const Ref<RenderTexture> atlas = RenderTexture::GetTemporary({16, 16});
    Graphics::Clear(atlas, Color::Blue());
    Graphics::DrawTexture(source, {0.5F, 0, 0.5F, 1}, atlas, {8, 8, 8, 8});

    const Ref<SpriteRenderer> sprite = GameObject::Create()->AddComponent<SpriteRenderer>();
    // At 0.2 pixels a unit each texel is 5 units wide, so the 8 x 16 cut covers 40 x 80: blue
    // below y = 40, the copied green above. The green shows at half strength with no blue in it,
    // so the copy replaced the atlas texels, alpha included, and blending came only with the
    // sprite.
    sprite->sprite = Sprite::Create(atlas, {.rect = {8, 0, 8, 16}, .pivot = {0, 0}, .pixelsPerUnit = 0.2F});
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(20, 60), IsColor({0, 0.5F, 0}));
    EXPECT_THAT(frame.At(20, 20), IsColor(Color::Blue()));
    EXPECT_THAT(frame.At(45, 20), IsColor(Color::Black()));

    RenderTexture::ReleaseTemporary(atlas);
    // A second release must not put the texture into the pool twice, or both requests below would
    // get it.
    RenderTexture::ReleaseTemporary(atlas);
    EXPECT_EQ(RenderTexture::GetTemporary({16, 16}), atlas);
    EXPECT_NE(RenderTexture::GetTemporary({16, 16}), atlas);
    RenderTexture::ReleaseTemporary(atlas);
    RunFor(1);
    EXPECT_FALSE(atlas);
}

TEST_F(Renderers, ADebugLineLastsItsDuration) {
    DrawDebugLine({0, 50, 0}, {100, 50, 0}, Color::Cyan(), 0.5F);
    Step();
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Cyan()));
    // 0.6 s outlasts the line's 0.5 s, whereas the single step before did not.
    RunFor(0.6);
    EXPECT_THAT(Capture().At(50, 50), IsColor(Color::Black()));
}

}  // namespace
}  // namespace engine
