/*
 * Checks casts, triggers and rigid bodies against positions and speeds that can be worked out by
 * hand. Place builds a named object and gives it one component; the tests then either cast at once
 * or let the simulation run through Step and RunFor. TriggerLog turns trigger callbacks into a
 * list of events and a count, which the trigger test compares after its walk. Colliders are one
 * unit across by default, hence the half units in the expected values.
 */
#include "platform/physics/physics.h"

#include "platform/physics/colliders/box_collider.h"
#include "platform/physics/colliders/capsule_collider.h"
#include "platform/physics/colliders/sphere_collider.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_handler.h"
#include "support/engine/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct TriggerLog : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.GetName());
        // The coin vanishes while its own contact is being reported, so the events expected later
        // hold its enter but no exit.
        if (other.GetName() == "Coin") DestroyImmediate(other.gameObject());
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.GetName()); }

    std::vector<std::string> events;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    static Ref<T> Place(std::string name, Vector3 position) {
        const Ref<GameObject> object = GameObject::Create(std::move(name));
        object->transform().SetPosition(position);
        return object->AddComponent<T>();
    }

    const Ray kAlongZ = {{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsTest, CastsRespectDistanceLayersAndEnabledState) {
    const auto far = Place<CapsuleCollider>("Far", {0, 0, 10});
    const auto near = Place<BoxCollider>("Near", {0, 0, 5});
    near->isTrigger = true;
    near->gameObject().SetLayer(9);
    // This sphere encloses the ray's origin, and a cast does not report a collider it starts
    // inside.
    Place<SphereCollider>("AroundTheStart", {0, 0, 0.1F});
    Place<BoxCollider>("Ignored", {0, 0, 2})->gameObject().SetLayer(Layers::kIgnoreRaycast);

    const RaycastHit hit = Physics::Raycast(kAlongZ).value();
    EXPECT_EQ(hit.collider, near);
    EXPECT_THAT(hit.point, IsNear(0, 0, 4.5F));
    EXPECT_THAT(hit.normal, IsNear(0, 0, -1));
    // Near and Far only: a trigger counts as a hit, while the enclosing sphere and the ignored
    // layer do not.
    EXPECT_EQ(Physics::RaycastAll(kAlongZ).size(), 2U);
    // The near face lies at 5 - 0.5 = 4.5, just out of reach of a cast of length 4.
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 4));
    EXPECT_NEAR(Physics::Raycast(kAlongZ, 100, LayerMask::OfLayer(0)).value().distance, 9.5, 0.01);
    EXPECT_EQ(Physics::Linecast({0, 0, 20}, {0, 0, 0}).value().collider, far);

    near->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(kAlongZ).value().collider, far);
    DestroyImmediate(far);
    EXPECT_FALSE(Physics::Raycast(kAlongZ));
}

TEST_F(PhysicsTest, ACastSeesMovesAndResizesOfTheSameFrame) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    const auto box = GameObject::Create("Box", parent->transform())->AddComponent<BoxCollider>();
    const auto distance = [&] { return Physics::Raycast(kAlongZ).value().distance; };

    parent->transform().SetPosition({0, 0, 10});
    EXPECT_NEAR(distance(), 9.5, 0.01);
    // After the turn the box's local x axis lies along the ray, so its half depth is 4 * 0.5 = 2
    // and the face is met at 10 - 2 = 8. No step runs in between, so the cast itself has to pick
    // up the new pose.
    parent->transform().SetLocalScale({-4, 1, 1});
    parent->transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(distance(), 8, 0.01);
    box->SetSize({0, 1, 1});
    EXPECT_NEAR(distance(), 10, 0.01);

    // Unusable sizes, rays and lengths must give no hit, and the steps at the end must get through
    // with such a box in the scene.
    box->SetSize({NAN, INFINITY, -1});
    EXPECT_FALSE(Physics::Raycast(Ray({NAN, 0, 0}, {0, 0, 1})));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, NAN));
    EXPECT_FALSE(Physics::Linecast({}, {}));
    Step(3);
}

TEST_F(PhysicsTest, SlantedRaysMeetAWideGroundWhereTheyShould) {
    Place<BoxCollider>("Ground", {0, -0.5F, 0})->SetSize({400, 1, 400});
    Random::Seed(1);
    for (int i = 0; i < 500; ++i) {
        // Targets lie on the ground's top face, y = -0.5 + 0.5 = 0, and at most 150 from the
        // centre, well inside its half width of 200.
        const Vector3 target = (Random::InsideUnitSphere() * 150).WithY(0);
        const Vector3 eye = target + (Random::InsideUnitSphere() * 30).WithY(Random::Range(1.0F, 20.0F));
        const RaycastHit hit = Physics::Raycast(Ray(eye, target - eye)).value();
        ASSERT_THAT(hit.point, IsWithin(target, 0.02F));
        ASSERT_THAT(hit.normal, IsWithin(Vector3::Up(), 0.02F));
    }
}

TEST_F(PhysicsTest, TriggersReportAColliderMovedByItsTransform) {
    for (const bool hasFrozenBody : {false, true}) {
        // Clears the first pass's objects, which would otherwise add their own events to the
        // second.
        RestartEngine();
        Place<BoxCollider>("Area", {3, 0, 0})->isTrigger = true;
        Place<BoxCollider>("Wall", {6, 0, 0});
        Place<SphereCollider>("Coin", {9, 0, 0})->isTrigger = true;
        const auto walker = Place<TriggerLog>("Walker", {});
        walker->gameObject().AddComponent<CapsuleCollider>();
        // Freezing holds back the simulation only: moves made through the transform must still
        // arrive and give the same events.
        if (hasFrozenBody)
            walker->gameObject().AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeAll;

        for (int frame = 0; frame < 120; ++frame) {
            walker->transform().Translate({0.1F, 0, 0});
            Step();
        }
        // Wall is no trigger, so it leaves no event, and it does not stop a walker moved by its
        // transform either.
        EXPECT_THAT(walker->events, ElementsAre("enter Area", "exit Area", "enter Coin"));
        EXPECT_NEAR(walker->stays, 17, 2);  // two metres at six a second, fifty steps a second
        EXPECT_THAT(walker->transform().GetPosition(), IsNear(12, 0, 0));
    }
}

TEST_F(PhysicsTest, ABodyFallsThroughTriggersAndRestsOnTheGround) {
    Place<BoxCollider>("Ground", {0, -0.5F, 0})->SetSize({20, 1, 20});
    Place<BoxCollider>("Area", {0, 2, 0})->isTrigger = true;
    const auto body = Place<Rigidbody>("Ball", {0, 4, 0});
    body->gameObject().AddComponent<SphereCollider>();
    RunFor(3);
    EXPECT_THAT(body->transform().GetPosition(), IsWithin(Vector3(0, 0.5F, 0), 0.05F));
}

TEST_F(PhysicsTest, ImpulsesAndForcesActThroughTheMass) {
    const auto body = Place<Rigidbody>("Probe", {});
    body->useGravity = false;
    body->SetMass(2);
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    // Adds 100 * 0.02 / 2 = 1 to the speed along z, as the impulse adds 4 / 2 = 2 along x. A force
    // that stayed on for the whole second would give 50.
    body->AddForce({0, 0, 100});  // for one step of 0.02 s
    RunFor(1);
    EXPECT_THAT(body->GetVelocity(), IsNear(2, 0, 1));
    EXPECT_THAT(body->transform().GetPosition(), IsWithin(Vector3(2, 0, 1), 0.1F));
    EXPECT_THROW(body->AddForce({NAN, 0, 0}), std::exception);
}

TEST_F(PhysicsTest, ALineCastFindsTheNearestEdgeOrGivesTheOrigin) {
    const auto frame = Place<EdgeCollider2D>("Frame", {1, 0, 7});
    // Shifted by the object's x of 1, the frame spans x from -3 to 5 and is open below. The first
    // cast therefore meets x = 5 before x = -3, and the second crosses y = 3 at x = 1.
    frame->points = {{-4, -3}, {-4, 3}, {4, 3}, {4, -3}};
    EXPECT_THAT(Physics2D::Linecast({9, 1}, {-9, 1}).point, IsNear(5, 1));
    EXPECT_THAT(Physics2D::Linecast({0, 0}, {2, 6}).point, IsNear(1, 3));
    // This line ends inside the frame without touching an edge, and a miss leaves the point at the
    // origin.
    EXPECT_THAT(Physics2D::Linecast({1, 1}, {2, 2}).point, IsNear(0, 0));
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {2, 6}, LayerMask::OfLayer(8)).collider);
}

}  // namespace
