/*
 * Runs Lua routines against the bound navigation, physics, animation and audio classes. The
 * fixture's constructor first bakes a flat yard and sets the globals rise and hum, which the
 * scripts use as their clips. Each test is one script, whose waits let time pass so that agents,
 * animations and sounds move on before their state is read.
 */
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/navigation/bake/nav_mesh_baker.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "support/script/script_test.h"

using namespace engine;

namespace {

class MotionBindingTest : public ScriptTest {
protected:
    MotionBindingTest() {
        NavBakeInput yard;
        // The top lies at -0.5 + 0.5 = 0, and the yard reaches 5 units from the origin to each
        // side, which leaves room for the points at 3 that the scripts walk to.
        yard.AddGround({.center = {0, -0.5F, 0}, .extents = {5, 0.5F, 5}});
        GameObject::Create()->AddComponent<NavMeshSurface>()->SetData(
            NavMeshData::Decode(BakeNavMesh(yard, {}, ""), ""));
        const Track rise = {.times = {0, 1}, .values = {{0, 0, 0, 0}, {0, 6, 0, 0}}};
        SetGlobal("rise", AnimationClip::Create("Rise", {rise}));
        SetGlobal("hum", CreateAsset<AudioClip>(SoundData{.samples = std::vector<std::int16_t>(44100, 100)}));
    }
};

TEST_F(MotionBindingTest, AScriptWalksAnAgentAndFindsItWithARay) {
    // The nearest point to (3, 4, 0) is (3, 0, 0), so an agent at the origin has 3 units to go.
    // The ray starts 5 units before the place it reaches, so it hits without a limit and misses
    // with a length of 2.
    RunLuaRoutine(R"(
        local walker = GameObject.New("Walker")
        walker:AddComponent(typeof(CapsuleCollider))
        local agent = walker:AddComponent(typeof(Navigation.NavMeshAgent))
        local found, nearest = Navigation.NavMesh.SamplePosition(Vector3.New(3, 4, 0), 10)
        check(found, true)
        agent.destination = nearest.position
        check(agent.remainingDistance, 3)
        while agent.hasPath do Yield() end

        local isHit, hit = Physics.Raycast(Vector3.New(3, 0, -5), Vector3.New(0, 0, 1))
        check(isHit, true)
        check(hit.transform.name, "Walker")
        check(Physics.Raycast(Ray.New(Vector3.New(3, 0, -5), Vector3.New(0, 0, 1)), 2), false)
    )");
}

TEST_F(MotionBindingTest, AScriptPlaysClipsAndSounds) {
    // At speed 4, half a second makes 2 s of clip time, past the last key at 1 s, where
    // ClampForever holds y at 6 and the animation still counts as playing. The state must stay
    // readable after its object is destroyed.
    RunLuaRoutine(R"(
        local object = GameObject.New()
        local animation = object:AddComponent(typeof(Animation))
        animation:AddClip(rise, "Up")
        local state = animation:GetState("Up")
        state.wrapMode = WrapMode.ClampForever
        state.speed = 4
        animation:CrossFade("Up")
        local source = object:AddComponent(typeof(AudioSource))
        source.clip = hum
        source:Play()

        WaitForSeconds(0.5)
        check(object.transform.position.y, 6)
        check(animation.isPlaying and source.isPlaying, true)
        Object.DestroyImmediate(object)
        check(state.name, "Up")
    )");
}

TEST_F(MotionBindingTest, WildNumbersDoNoHarm) {
    // Nothing is compared: the routine just has to reach its end. The agent gets a destination and
    // the source plays first, so that the setting is in use when it turns wild. The objects go
    // after 0.1 s, within the wait of 0.2 s, so the numbers do not mix.
    RunLuaRoutine(R"(
        local settings = {
            [SphereCollider] = {"radius"},
            [CapsuleCollider] = {"radius", "height"},
            [Rigidbody] = {"mass"},
            [Navigation.NavMeshAgent] = {"speed", "acceleration", "angularSpeed", "stoppingDistance", "radius"},
            [AudioSource] = {"volume", "pitch", "time", "spatialBlend", "minDistance", "maxDistance"},
        }
        for _, wild in ipairs({0 / 0, math.huge, -math.huge, 1e38, -1, 0}) do
            for class, names in pairs(settings) do
                for _, name in ipairs(names) do
                    local object = GameObject.New()
                    local component = object:AddComponent(typeof(class))
                    if class == Navigation.NavMeshAgent then component:SetDestination(Vector3.New(3, 0, 3)) end
                    if class == AudioSource then
                        component.clip = hum
                        component:Play()
                    end
                    component[name] = wild
                    Object.Destroy(object, 0.1)
                end
            end

            local animation = GameObject.New():AddComponent(typeof(Animation))
            animation:AddClip(rise, "Up")
            animation:CrossFade("Up", wild)
            local state = animation:GetState("Up")
            state.wrapMode, state.time, state.speed, state.weight = WrapMode.Loop, wild, wild, wild
            animation:Sample()
            Physics.RaycastAll(Ray.New(Vector3.New(wild, 0, 0), Vector3.New(1, wild, 0)), wild)
            Navigation.NavMesh.SamplePosition(Vector3.New(wild, 0, 0), wild)
            WaitForSeconds(0.2)
        end
    )");
}

}  // namespace
