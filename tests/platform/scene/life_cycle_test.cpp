/*
 * Records the hooks that components receive and compares their order with expected strings. A
 * Probe passes each hook to a static function that the fixture installs; the fixture appends it to
 * a string and then lets the running test react, for example by destroying or deactivating an
 * object in the middle of the hook. Because that function points into the fixture, the engine has
 * to be shut down before the fixture's members go.
 */
#include "platform/scene/common.h"
#include "platform/scene/scene_manager.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

/// Reports each hook to whoever the test has put in `heard`.
class Probe : public Component {
public:
    // Shared by all probes and called without a check for empty, so it has to be set before the
    // first Probe is created.
    static inline std::function<void(Probe&, std::string_view hook)> heard;

private:
    void OnCreate() override { heard(*this, "create"); }
    void OnEnabled() override { heard(*this, "enable"); }
    void OnFirstFrame() override {
        heard(*this, "first");
        // The report above may have deactivated or destroyed this object, and starting a routine
        // on an inactive object logs an error.
        if (IsActiveAndEnabled()) StartRoutine(Later());
    }
    void OnFixedStep() override { heard(*this, "fixed"); }
    void OnFrame() override { heard(*this, "frame"); }
    void OnLateFrame() override { heard(*this, "late"); }
    void OnDisabled() override { heard(*this, "disable"); }
    void OnDestroy() override { heard(*this, "destroy"); }
    // Goes by the object's name, so the object must have its name before the order is asked for.
    int StepOrder() const override { return GetName() == "Last" ? 1 : 0; }

    Routine Later() {
        co_await NextFrame();
        heard(*this, "routine");
        // Keeps the routine unfinished after its report, so a reaction that destroys the probe
        // there meets a routine that still has a step to come.
        co_await NextFrame();
    }
};
const RegisterComponent<Probe> kProbeType("Probe");

class LifeCycle : public EngineTest {
protected:
    LifeCycle() {
        Probe::heard = [this](Probe& probe, std::string_view hook) {
            // Fixed steps are left out of the text, so expected strings do not depend on how many
            // fall in a frame; reactions still see them.
            if (hook != "fixed") calls += Format("{0}.{1} ", probe.GetName(), hook);
            if (react) react(probe, hook);
        };
    }
    // Ending the objects here sends their last hooks while `calls` and `react` still exist.
    // Members are destroyed after this body, which would be too late.
    ~LifeCycle() override { ShutDownEngine(); }

    std::string TakeCalls() { return std::exchange(calls, ""); }

    std::string calls;
    std::function<void(Probe&, std::string_view)> react;
};

constexpr const char* kFamily = R"({"name": "P", "components": [{"type": "Probe"}], "children": [
    {"name": "A", "components": [{"type": "Probe"}]}, {"name": "B", "components": [{"type": "Probe"}]}]})";

TEST_F(LifeCycle, HooksComeInOrder) {
    GameObject::Create("Last")->AddComponent<Probe>();
    const Ref<Probe> probe = GameObject::Create("A")->AddComponent<Probe>();
    EXPECT_EQ(TakeCalls(), "Last.create Last.enable A.create A.enable ");
    Step();
    // First-frame hooks follow creation order, while frame and late hooks follow StepOrder, which
    // puts A (0) before Last (1).
    EXPECT_EQ(TakeCalls(), "Last.first A.first A.frame Last.frame A.late Last.late ");

    GameObject::Find("Last")->SetActive(false);
    Destroy(probe->gameObject());
    // Destroy only takes effect at the end of the next frame, so the reference still holds and A
    // gets one more full round, routine included.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(TakeCalls(), "Last.disable A.frame A.routine A.late A.disable A.destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->GetName(), MissingReferenceError);
}

TEST_F(LifeCycle, WakingWaitsForActivationWhichAHookMayUndo) {
    const Ref<GameObject> object = Make(R"({"name": "A", "active": false, "components": [{"type": "Probe"}]})");
    EXPECT_EQ(TakeCalls(), "");
    react = [](Probe& probe, std::string_view hook) {
        if (hook == "enable" || hook == "disable") probe.gameObject().SetActive(false);
    };
    object->SetActive(true);
    Step();
    // The enable hook deactivates the object again, so disable follows at once and no frame hook
    // comes. Deactivating once more from within disable adds nothing.
    EXPECT_EQ(TakeCalls(), "A.create A.enable A.disable ");
}

TEST_F(LifeCycle, AnyHookMayDestroyItselfItsParentOrASibling) {
    for (const char* hook : {"create", "enable", "first", "fixed", "frame", "late", "routine", "disable", "destroy"}) {
        // In turn: the component alone, its own object, its parent P, and its sibling.
        for (const char* path : {"", ".", "..", "../B"}) {
            for (const bool isImmediate : {false, true}) {
                SCOPED_TRACE(Format("{0} {1} {2}", hook, path, isImmediate));
                // Asked for before counting, so that anything this call creates belongs to the
                // baseline.
                Scenes().GetActiveScene();
                const int objectsBefore = Object::LiveCount();
                std::map<std::string, int> alive;
                react = [&](Probe& probe, std::string_view current) {
                    // Adds one on create and takes one off on destroy, so a hook that is missed or
                    // sent twice leaves a count other than zero.
                    alive[probe.GetName()] += (current == "create") - (current == "destroy");
                    if (probe.GetName() != "A" || current != hook) return;
                    const Ref<Transform> node = probe.transform().Find(path);
                    // The victim is null when the path finds nothing, for instance because an
                    // earlier hook already destroyed B.
                    const Ref<Object> victim = !*path ? Ref<Object>(probe) : node ? &node->gameObject() : nullptr;
                    isImmediate ? DestroyImmediate(victim) : Destroy(victim);
                };
                const Ref<GameObject> root = Make(kFamily);
                Step(4);
                // Destroys A while its parent may still be there, which brings about the disable
                // and destroy hooks if nothing has destroyed A before.
                if (root && root->transform().Find("A")) DestroyImmediate(root->transform().Find("A")->gameObject());
                Destroy(root);
                Step();
                EXPECT_THAT(alive, testing::Each(testing::Pair(testing::_, 0)));
                EXPECT_EQ(Object::LiveCount(), objectsBefore);
            }
        }
    }
    // The last reaction refers to locals of the loops above, so it must not be left for the hooks
    // that shutdown sends.
    react = nullptr;
}

TEST_F(LifeCycle, AFailingHookIsLoggedAndTheOthersRun) {
    Make(kFamily);
    Step();
    TakeCalls();
    react = [](Probe& probe, std::string_view hook) {
        if (probe.GetName() == "A" && (hook == "frame" || hook == "routine")) throw Error("broken");
    };
    Step();
    EXPECT_EQ(TakeCalls(), "P.frame A.frame B.frame P.routine A.routine B.routine P.late A.late B.late ");
    // The fuller text comes first: it takes the frame hook's error, which also contains "broken",
    // and leaves the routine's error for the next line.
    EXPECT_EQ(log.TakeErrors("Probe on \"P/A\": broken"), 1);
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(LifeCycle, AChildRescuedWhileItsParentIsDestroyedLivesOn) {
    const Ref<GameObject> root = Make(kFamily);
    const Ref<Transform> child = root->transform().Find("B");
    react = [child](Probe& probe, std::string_view hook) {
        // P's destroy hook runs before its children are destroyed, so B can still be moved out
        // from under it.
        if (probe.GetName() == "P" && hook == "destroy") child->SetParent(nullptr);
    };
    DestroyImmediate(root);
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->GetComponent<Probe>()->IsActiveAndEnabled());
}

TEST_F(LifeCycle, ShutdownEndsEverythingAndResetsRunState) {
    struct Counter {
        int value = 0;
    };
    // Objects kept across scenes must end at shutdown too.
    KeepAcrossScenes(*Make(kFamily));
    Single<Counter>().value = 3;
    Time::SetTimeScale(2);
    ShutDownEngine();
    EXPECT_THAT(calls, testing::HasSubstr("B.destroy"));
    EXPECT_EQ(Object::LiveCount(), 0);

    RestartEngine();
    EXPECT_EQ(Single<Counter>().value, 0);
    EXPECT_EQ(Time::GetTimeScale(), 1);
}

}  // namespace
}  // namespace engine
