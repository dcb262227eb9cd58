/*
 * Three small physics components: one launches copies of an object at intervals, one pushes a body
 * at its start, and one makes bodies attract each other. The attracting bodies meet through a
 * shared static list, which each joins on its first frame and leaves when destroyed.
 */
#include "platform/physics/rigidbody.h"
#include "platform/scene/common.h"

using engine::ForceMode;
using engine::Rigidbody;

namespace {

/// Throws copies of a template in random directions.
class Spawner : public Component {
public:
    static void Describe(Fields<Spawner>& fields) {
        fields.Add("obj", &Spawner::obj)
            .Add("spawnRate", &Spawner::spawnRate)
            .Add("forceMultiplier", &Spawner::forceMultiplier);
    }

private:
    void OnFirstFrame() override { StartRoutine(SpawnForever()); }

    Routine SpawnForever() {
        while (true) {
            Throw();
            // Waiting after the throw makes the first copy appear at once. The rate must be above
            // zero; the default of 2 gives 0.5 seconds between throws.
            co_await WaitForSeconds(1 / spawnRate);
        }
    }

    void Throw() const {
        const Ref<GameObject> copy = engine::Instantiate(*obj, transform().GetPosition(), transform().GetRotation());
        const Ref<Rigidbody> body = copy ? copy->GetComponent<Rigidbody>() : nullptr;
        // A copy without a rigid body stays in the scene, just not thrown.
        if (!body) return;
        // The strength lies between a third of forceMultiplier and the whole: 3 gives 1 to 3.
        body->AddForce(Random::OnUnitSphere() * Random::Range(forceMultiplier / 3, forceMultiplier),
                       ForceMode::Impulse);
    }

    Ref<GameObject> obj;
    float spawnRate = 2;  // a second
    float forceMultiplier = 1;
};

/// Gives its rigid body one push.
class StartForce : public Component {
public:
    static void Describe(Fields<StartForce>& fields) { fields.Add("force", &StartForce::force); }

private:
    void OnFirstFrame() override { GetComponent<Rigidbody>()->AddForce(force, ForceMode::Impulse); }

    Vector3 force;
};

/// Draws its rigid body towards every other one that has this component.
class Body : public Component {
public:
    static std::vector<Ref<Body>> Bodies;

private:
    static constexpr float GRAVITY_CONST = 600;

    void OnFirstFrame() override {
        rb = GetComponent<Rigidbody>();
        Bodies.push_back(this);
    }

    void OnDestroy() override { std::erase(Bodies, this); }

    void OnFixedStep() override {
        for (const Ref<Body>& other : Bodies) {
            const Vector3 offset = other->transform().GetPosition() - transform().GetPosition();
            const Vector3 direction = offset.Normalized();
            // The zero test also protects the division by squared distance below.
            if (!rb || !other->rb || direction == Vector3::Zero()) continue;  // itself, or two at one point
            // Masses 2 and 3 at a distance of 2 give 6 / 4 = 1.5 before the constant.
            const float pull = rb->GetMass() * other->rb->GetMass() / offset.SqrMagnitude();
            // Pushes this body alone; the other one adds the opposite pull in its own step.
            rb->AddForce(direction * pull * GRAVITY_CONST * Time::GetFixedDeltaTime());
        }
    }

    Ref<Rigidbody> rb;
};

std::vector<Ref<Body>> Body::Bodies;
const engine::ClassState kBodyState(Body::Bodies);

const RegisterComponent<Spawner> kSpawnerType("Spawner");
const RegisterComponent<StartForce> kStartForceType("StartForce");
const RegisterComponent<Body> kBodyType("Body");

}  // namespace
