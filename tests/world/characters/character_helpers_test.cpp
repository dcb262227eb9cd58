/*
 * Swaps materials and textures on a face and checks who owns an actor. The face tests build a
 * quad, attach a helper component to it and read the renderer after each index or click. The actor
 * test needs no client: it drops references one by one and watches whether the actor lives on.
 */
#include "platform/render/meshes/primitives.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/textures/texture2d.h"
#include "support/ui/with_finger.h"
#include "world/characters/character_test.h"
#include "world/characters/helpers/actor.h"
#include "world/characters/helpers/material_holder.h"
#include "world/characters/helpers/role_expression_ctrl.h"

using namespace engine;

namespace {

using CharacterHelpersTest = WithFinger<CharacterTest>;

// Gives the quad a material of its own, so that a test can tell by identity whether a swap took
// place.
Ref<MeshRenderer> AddFace() {
    const Ref<MeshRenderer> face = CreatePrimitive(PrimitiveType::Quad)->GetComponent<MeshRenderer>();
    face->SetSharedMaterial(Material::Create(ShaderNames::kUnlit));
    return face;
}

TEST_F(CharacterHelpersTest, AHolderSwapsOnlyToMaterialsOnItsList) {
    const Ref<MeshRenderer> face = AddFace();
    const Ref<Material> original = face->GetSharedMaterial();
    const auto holder = face->gameObject().AddComponent<MaterialHolder>();
    holder->Render = face;
    holder->Mats = {Material::Create(ShaderNames::kUnlit), Material::Create(ShaderNames::kUnlit)};

    // The list holds indices 0 and 1, so -1 and 2 are the nearest values outside at either end;
    // both must leave the material alone.
    for (const int outside : {-1, 2}) {
        holder->SetRenderMat(outside);
        EXPECT_EQ(face->GetSharedMaterial(), original) << outside;
    }
    holder->SetRenderMat(1);
    EXPECT_EQ(face->GetSharedMaterial(), holder->Mats[1]);
    holder->SetRenderMat(0);
    EXPECT_EQ(face->GetSharedMaterial(), holder->Mats[0]);
}

// The buttons stand in the top left corner, 48 pixels apart.
TEST_F(CharacterHelpersTest, TheExpressionButtonsSwapTheFacesTextures) {
    const Ref<MeshRenderer> face = AddFace();
    const auto expressions = face->gameObject().AddComponent<RoleExpressionCtrl>();
    expressions->faceRoot = face->gameObject();
    const ExpressionData smile = {RoleExpressionType::Smile, Texture2D::Create(4, 4), Texture2D::Create(4, 4)};
    expressions->expressions = {smile};
    // The component gets a frame to run before the first click.
    Step();
    // Screen y grows upwards, so the distance from the top is taken from the height: on a screen
    // 600 high, 30 from the top is y = 570.
    const auto buttonAt = [](float yFromTop) {
        return Vector2(70, static_cast<float>(Screen::GetHeight()) - yFromTop);
    };

    const Ref<Texture> before = face->GetMaterial()->GetMainTexture();
    // 30 hits the first button, Normal. The next one is 48 lower, at 78, and is Smile, the one
    // expression that has textures here.
    Click(buttonAt(30));
    EXPECT_EQ(face->GetMaterial()->GetMainTexture(), before) << "Normal is not listed";
    Click(buttonAt(78));
    EXPECT_EQ(face->GetMaterial()->GetMainTexture(), smile.mainTex);
    EXPECT_EQ(face->GetMaterial()->GetTexture("_BumpMap"), smile.normalTex);
}

TEST(ActorTest, ItsOwnHandleLeadsBackToItWithoutKeepingItAlive) {
    std::shared_ptr<Actor> actor = Actor::Create(3, "Rowan");
    EXPECT_EQ(actor->GetLuaActor().GetActor(), actor);
    const std::weak_ptr<Actor> watched = actor;
    // The optional lets the test end the life of this handle at a chosen moment, with the reset
    // below.
    std::optional<LuaActor> scripts(std::in_place, actor);
    // From here on the script's handle is the one thing that keeps the actor alive.
    actor.reset();
    ASSERT_TRUE(scripts->GetActor()) << "a handle that a script made keeps its actor";
    EXPECT_EQ(scripts->GetActor()->Name(), "Rowan");
    scripts.reset();
    // If the actor's own handle also owned it, the two would hold each other and the actor would
    // never expire.
    EXPECT_TRUE(watched.expired());
}

}  // namespace
