/*
 * Checks pose arithmetic, look-ups and change notices in a tree of transforms. Three of the tests
 * build the same small tree from JSON, then move, search or upgrade nodes and compare the results
 * with values that can be worked out by hand. The tree has an inactive branch, so that searches
 * have something to leave out.
 */
#include "platform/scene/common.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using Hierarchy = EngineTest;

class FlatTransform : public Transform {};

class Watcher : public Component {
public:
    int changes = 0;

private:
    void OnCreate() override { WatchTransform(); }
    void OnTransformChanged() override { ++changes; }
};

constexpr const char* kTree = R"({"name": "Root", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "children": [{"name": "Arm", "position": [0, 0, 1], "children": [{"name": "Hand", "tag": "Grip"}]},
                 {"name": "Off", "active": false, "children": [{"name": "Hidden"}]}]})";

TEST_F(Hierarchy, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform& root = Make(kTree)->transform();
    Transform& arm = *root.Find("Arm");
    // Arm's local (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by Root's (1, 0, 0).
    EXPECT_THAT(arm.GetPosition(), IsNear(3, 0, 0));

    arm.SetParent(nullptr);
    EXPECT_THAT(arm.GetLocalPosition(), IsNear(3, 0, 0));
    EXPECT_THAT(arm.GetLocalEulerAngles(), IsNear(0, 90, 0));
    EXPECT_THAT(arm.GetLocalScale(), IsNear(2, 2, 2));

    // Passing false keeps the local pose, so (3, 0, 0) is now read in Root's space: doubled to (6,
    // 0, 0), turned to (0, 0, -6), moved to (1, 0, -6). Hand has no offset and shares that place.
    arm.SetParent(root, false);
    EXPECT_THAT(arm.Find("Hand")->GetPosition(), IsNear(1, 0, -6));
    EXPECT_THROW(root.SetParent(arm.Find("Hand")), Error);
    EXPECT_THROW(arm.SetPosition({NAN, 0, 0}), Error);
}

TEST_F(Hierarchy, SceneSearchesSeeActiveObjectsAndPathsSeeAll) {
    const Ref<GameObject> root = Make(kTree);
    const Ref<GameObject> hand = GameObject::FindWithTag("Grip");
    ASSERT_TRUE(hand);
    for (auto path : {"Hand", "Arm/Hand", "/Root/Arm/Hand"}) EXPECT_EQ(GameObject::Find(path), hand) << path;
    // In turn: below an inactive parent, not a root, itself inactive, and only part of a name.
    for (auto path : {"Hidden", "/Hand", "Root/Off", "Ar"}) EXPECT_FALSE(GameObject::Find(path)) << path;
    EXPECT_TRUE(root->transform().Find("Off/Hidden"));
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 3U);
    EXPECT_EQ(root->GetComponentsInChildren<Transform>(Inactive::Include).size(), 5U);
}

TEST_F(Hierarchy, AnUpgradedTransformKeepsItsHandlesPlaceAndWatchers) {
    const Ref<GameObject> root = Make(kTree);
    const Ref<Transform> arm = root->transform().Find("Arm");
    const Ref<Watcher> watcher = arm->gameObject().AddComponent<Watcher>();
    const Ref<FlatTransform> upgraded = arm->gameObject().AddComponent<FlatTransform>();
    Step();
    EXPECT_EQ(arm, upgraded);
    EXPECT_EQ(arm->GetSiblingIndex(), 0);
    EXPECT_THAT(arm->Find("Hand")->GetPosition(), IsNear(3, 0, 0));

    root->transform().Translate({1, 0, 0});
    root->transform().SetLocalScale({1, 1, 1});
    // Two changes to Root, with no read of Arm's pose between them, reach the watcher as one
    // notice.
    EXPECT_EQ(watcher->changes, 1);
}

TEST_F(Hierarchy, AnAxisOfScaleZeroLeavesTheOthersInvertible) {
    Transform& flat = Make(R"({"position": [1, 1, 1], "scale": [2, 2, 0]})")->transform();
    // x is (3 - 1) / 2 and y is (5 - 1) / 2; the flattened z gives 0 instead of a division by
    // zero.
    EXPECT_THAT(flat.InverseTransformPoint({3, 5, 7}), IsNear(1, 2, 0));
}

}  // namespace
}  // namespace engine
