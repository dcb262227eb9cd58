/*
 * Turns the started client into a quiet stage: UI graphics are hidden, earlier main cameras
 * switched off, and a lit yard with a baked navigation mesh and its own camera takes their place.
 * Effects that characters ask for are routed into `effects`, where tests can look at them. Two
 * frames pass at the end, so a derived fixture starts with a yard that is already running. The
 * helpers add dolls, find pools and compare pictures.
 */
#include "world/characters/character_test.h"

#include "core/ui/ui_manager.h"
#include "platform/navigation/bake/nav_mesh_baker.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/ui/graphics/graphic.h"

using namespace engine;

CharacterTest::CharacterTest() {
    UIManager::GetInst();
    for (const Ref<Graphic>& graphic : UIManager::UICanvasObj()->GetComponentsInChildren<Graphic>()) {
        graphic->gameObject().SetActive(false);
    }
    while (const Ref<Camera> old = Camera::Main()) old->SetEnabled(false);
    // The loop above runs until no main camera is left, so the yard, whose camera carries the
    // MainCamera tag too, has to come after it.
    AddYard();
    Single<CharacterHooks>().createEffect = [this](const std::string& name, bool, float) { return SpawnEffect(name); };
    Step(2);
}

void CharacterTest::AddYard() {
    const Ref<GameObject> yard = Make(R"({"name": "Yard", "children": [
        {"name": "Sun", "rotation": [45, -20, 0], "Light": {}},
        {"name": "Camera", "tag": "MainCamera", "position": [0, 3, -7], "rotation": [15, 0, 0],
         "Camera": {"clearFlags": "SolidColor", "backgroundColor": "#6a9a70", "fieldOfView": 45, "depth": -10,
                    "cullingMask": ["Default", "Character", "EffectSkill", "Bubble3DUI"]}}]})");
    camera = yard->GetComponentInChildren<Camera>();

    NavBakeInput input;
    // Extents are half sizes: 20 makes the ground 40 wide, and a centre at -0.5 with half height
    // 0.5 puts its surface at y = 0. The wall below spans x from -4 to 4 and z from 5 to 7.
    input.AddGround({.center = {0, -0.5F, 0}, .extents = {20, 0.5F, 20}});
    input.obstacles.push_back({.center = {0, 1.5F, 6}, .extents = {4, 1.5F, 1}});
    const Bytes mesh = BakeNavMesh(input, {.cellSize = 0.3F}, "yard");
    yard->AddComponent<NavMeshSurface>()->SetData(NavMeshData::Decode(mesh, "yard"));
}

// The templates are loaded by the tests that expect them.
Ref<GameBase::PoolCtrl> CharacterTest::SpawnEffect(const std::string& name) {
    effects.push_back(GameBase::PoolModule::Instance()->CreateObject(name, nullptr, false, {}, {}));
    return effects.back()->GetComponent<GameBase::PoolCtrl>();
}

// The doll is turned by 180 degrees to face the camera in the south, and its node is named after
// the model, such as "Hero_doll". One more frame passes after the model arrives.
Ref<DollControl> CharacterTest::AddDoll(const std::string& model, Vector3 position) {
    const Ref<DollControl> doll = DollControl::CreateDollAsync(
        model, 100, model + "_doll", nullptr, position, {0, 180, 0}, DollTypeEnum::Player, true, false, true, {});
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(doll->GetModelObj()); }));
    Step();
    return doll;
}

GameBase::PoolPtr CharacterTest::PoolOf(const std::string& name) {
    const auto& pools = GameBase::PoolModule::Instance()->GetPools();
    // Looked up first because at() throws for a missing name.
    return pools.contains(name) ? pools.at(name) : nullptr;
}

// A pixel counts once however small its difference. The bounds come from `a`, so `b` must be at
// least as large.
int CharacterTest::CountDifferences(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) count += a.At(x, y) == b.At(x, y) ? 0 : 1;
    }
    return count;
}
