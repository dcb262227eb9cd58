/*
 * Loads objects, templates and scenes from JSON texts held in memory and checks what comes out,
 * how faults are reported and what stays alive. Walker's Describe ties JSON keys to its fields and
 * so decides what a load or a copy carries over. Library answers requests for templates and
 * scenes, and the fixture hands it to the scene manager before each test. Several tests compare
 * Object::LiveCount before and after, which shows objects that a failed load or a sweep left
 * behind.
 */
#include "platform/scene/asset.h"
#include "platform/scene/common.h"
#include "platform/scene/copy_budget.h"
#include "platform/scene/method_call.h"
#include "platform/scene/object_loader.h"
#include "platform/scene/scene_manager.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

enum class Mood { Calm, Wild };

EnumNames NamesOf(Mood) {
    return {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}};
}

struct Stop {
    static void Describe(Fields<Stop>& fields) { fields.Add("place", &Stop::place).Add("wait", &Stop::wait); }

    Ref<Transform> place;
    float wait = 1;
};

class Paint : public Asset {
public:
    Ref<Paint> undercoat;
};

class Walker : public Component {
public:
    static void Describe(Fields<Walker>& fields) {
        fields.Add("stops", &Walker::stops).Add("mood", &Walker::mood).Add("tint", &Walker::tint);
        // The key "friend" fills companion, since friend is a C++ keyword and can't name a member.
        // The field said has no entry, so loads and copies leave it empty.
        fields.Add("pace", &Walker::pace).Add("friend", &Walker::companion).Add("onArrive", &Walker::onArrive);
        fields.Method("Say", &Walker::Say);
    }

    void Say(const std::string& text) { said = text; }

    std::vector<Stop> stops;
    Mood mood = Mood::Calm;
    Color tint;
    AnimationCurve pace;
    Ref<Walker> companion;
    MethodCall onArrive;
    std::string said;
};
const RegisterComponent<Walker> kWalkerType("Walker");

/// Serves one template under every name, and scenes from texts.
struct Library : AssetResolver, SceneSource {
    Ref<Object> Resolve(std::string_view, ObjectKind) override { return walker; }
    bool HasScene(const std::string& name) const override { return scenes.contains(name); }
    std::vector<Ref<GameObject>> ReadScene(const std::string& name) override {
        // Passing this as the resolver lets a scene's objects name templates, which Resolve
        // answers with the one walker.
        return LoadSceneObjects(ParseJson(scenes.at(name), name), name, this);
    }

    Ref<GameObject> walker;
    std::map<std::string, std::string> scenes;
};

class Content : public EngineTest {
protected:
    Content() {
        library->walker = MakeTemplate(R"({"children": [{"name": "Home"}], "components": [{"type": "Walker",
            "stops": [{"place": "./Home", "wait": 2}], "mood": "Wild", "tint": "#ff0000", "pace": [[0, 0], [2, 4]],
            "onArrive": {"target": "/", "method": "Say", "argument": "here"}}]})");
        // Ann refers to Bob, who comes later in the list, so her path can be resolved only once he
        // exists. Her own Home entry changes the child that came with the template.
        library->scenes["Town"] = R"({"objects": [
            {"name": "Ann", "template": "walker", "components": [{"type": "Walker", "friend": "/Bob"}],
             "children": [{"name": "Home", "position": [5, 0, 0]}]},
            {"name": "Bob", "template": "walker"}]})";
        library->scenes["Empty"] = R"({"objects": []})";
        library->scenes["Broken"] = R"({"objects": [{"name": "Half"}, {"position": 3}]})";
        Scenes().SetSource(library);
    }

    std::shared_ptr<Library> library = std::make_shared<Library>();
};

TEST_F(Content, ACopyRefersIntoItselfAndStartsWithFreshRunState) {
    Scenes().LoadScene("Town");
    const Ref<Walker> ann = GameObject::Find("Ann")->GetComponent<Walker>();
    // Sets said on the original first; otherwise the check for an empty said on the copy would
    // prove nothing.
    ann->onArrive.Invoke();
    EXPECT_EQ(ann->said, "here");

    const Ref<Walker> copy = Instantiate(ann->gameObject())->GetComponent<Walker>();
    EXPECT_EQ(copy->GetName(), "Ann(Clone)");
    // A reference within the copied tree turns to the copy's own child, while one that leads out
    // of it, to Bob, stays as it is.
    EXPECT_EQ(copy->stops.at(0).place, copy->transform().Find("Home"));
    EXPECT_THAT(copy->stops[0].place->GetPosition(), IsNear(5, 0, 0));
    EXPECT_EQ(copy->companion->GetName(), "Bob");
    EXPECT_EQ(copy->mood, Mood::Wild);
    EXPECT_EQ(copy->tint, Color::Red());
    EXPECT_FLOAT_EQ(copy->pace.Evaluate(0.5F), 1);
    EXPECT_EQ(copy->said, "");
}

TEST_F(Content, FaultsNameTheFileAndThePlaceAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"components": [{"type": "Wlker"}]}]})", "test: children[0].components[0].type: unknown"},
        {R"({"components": [{"type": "Walker", "speed": 1}]})", "components[0].speed: unknown field"},
        {R"({"components": [{"type": "Walker", "stops": [{"wait": "long"}]}]})", "stops[0].wait: expected a number"},
        {R"({"components": [{"type": "Walker", "mood": "Sad"}]})", "\"Sad\" is none of Calm, Wild"},
        {R"({"components": [{"type": "Walker", "friend": "../Nobody"}]})", "friend: no object at"},
        {R"({"postion": [0, 0, 0]})", "postion: an object has no such key"},
        {R"({"layer": "Nowhere"})", "unknown layer"},
        {R"([])", "expected an object"},
    };
    const int objectsBefore = Object::LiveCount();
    for (const auto& test : cases) {
        EXPECT_THAT([&] { MakeTemplate(test.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(test.second)));
    }
    // Objects made before a fault was met must be gone again, such as the parent of the misspelt
    // component.
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
}

TEST_F(Content, ACopyOrLoadPastTheBoundFailsNamingItAndMakesNothing) {
    Single<CopySettings>().mostObjects = 8;
    // A tree that takes copies of itself doubles with each, up to the copy of 8 objects.
    const Ref<GameObject> tree = GameObject::Create("Tree");
    const auto copyIntoItself = [&] {
        // Four copies take the tree from 1 to 2, 4, 8 and 16 objects. The fifth would copy 16,
        // over the bound of 8, and throws before it adds anything.
        for (int copy = 0; copy < 10; ++copy) Instantiate(*tree, tree->transform());
    };
    EXPECT_THAT(copyIntoItself, testing::ThrowsMessage<Error>(testing::HasSubstr("copying \"Tree\" would make more")));
    EXPECT_EQ(tree->Subtree().size(), 16);

    // The root and four copies of a template of two: the last copy passes the bound of the whole load.
    const int objectsBefore = Object::LiveCount();
    const auto loadCrowd = [&](int copies) {
        Json crowd = Json::parse(R"({"children": []})");
        for (int copy = 0; copy < copies; ++copy) crowd["children"].push_back({{"template", "walker"}});
        return LoadTemplate(crowd, "Crowd", "crowd", library.get());
    };
    // The root and three copies of two objects make 7; the fourth copy would make 9, so the fault
    // names children[3].
    const auto message = "crowd: children[3].template: copying \"Object\" would make more than 8 objects at once";
    EXPECT_THAT([&] { loadCrowd(4); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    EXPECT_EQ(loadCrowd(3)->Subtree().size(), 7);
}

TEST_F(Content, ASingleLoadKeepsOnlyKeptObjectsAndAFailedOneKeepsAll) {
    Scenes().LoadScene("Town");
    // Keeping a child keeps its root too: Ann is still found after the single load.
    KeepAcrossScenes(GameObject::Find("Ann")->transform().GetChild(0).gameObject());
    // The second object's position is a number and not a list, so the load fails and the old scene
    // stays, with Bob in it.
    EXPECT_FALSE(Scenes().LoadScene("Broken"));
    EXPECT_EQ(log.TakeErrors("objects[1].position"), 1);
    EXPECT_TRUE(GameObject::Find("Bob"));

    const auto load = Scenes().LoadSceneAsync("Empty");
    EXPECT_FALSE(load->IsDone());
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    EXPECT_TRUE(GameObject::Find("Ann"));
    EXPECT_FALSE(GameObject::Find("Bob"));

    // An additive load leaves Empty as the active scene, so a new object goes there and not to
    // Town.
    Scenes().LoadScene("Town", LoadSceneMode::Additive);
    EXPECT_EQ(GameObject::Create()->GetScene(), load->scene);
    EXPECT_TRUE(Scenes().UnloadScene("Town"));
    EXPECT_FALSE(GameObject::Find("Bob"));
}

TEST_F(Content, TheSweepFollowsChainsOfUnusedAssets) {
    const Ref<Paint> used = CreateAsset<Paint>();
    const int objectsBefore = Object::LiveCount();
    used->undercoat = CreateAsset<Paint>();
    // Nothing holds the first of these two, and only the first holds the second, so both must go.
    // The asset in used keeps its undercoat, which accounts for the one extra object.
    CreateAsset<Paint>()->undercoat = CreateAsset<Paint>();
    UnloadUnusedAssets();
    Step();
    EXPECT_TRUE(used->undercoat);
    EXPECT_TRUE(library->walker);
    EXPECT_EQ(Object::LiveCount(), objectsBefore + 1);
}

}  // namespace
}  // namespace engine
