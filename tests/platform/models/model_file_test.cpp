/*
 * Packs a small glTF model, loads it back and checks where its parts end up, then breaks it in
 * many ways and checks the errors. The model text and its binary buffer belong together: the
 * accessors in the text address the buffer by byte offset. The fixture writes the buffer, and each
 * test writes its own version of the model beside it before packing.
 */
#include "platform/animation/animation.h"
#include "platform/base/json.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "support/content/test_content.h"
#include "support/engine/engine_test.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

/// A flag of one triangle that faces +Z, on a pole at x = 2. A clip turns the pole a quarter round +Y.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Cloth", "mesh": 0, "skin": 0},
            {"name": "Pole", "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 2,0,0,1], "children": [2, 3]},
            {"name": "Knob", "translation": [0, 0, 1]},
            {"name": "Knob", "extras": {"components": [{"type": "Animation"}]}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
  "skins": [{"joints": [1], "inverseBindMatrices": 1}],
  "animations": [{"name": "Turn", "samplers": [{"input": 2, "output": 3}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 1, "type": "MAT4"},
                {"bufferView": 0, "byteOffset": 100, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 108, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 140}],
  "buffers": [{"uri": "flag.bin", "byteLength": 140}]
})";

// clang-format off
constexpr float kFlagBuffer[] = {
    2, 0, 0,  3, 0, 0,  2, 1, 0,                          // corners
    1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -2, 0, 0, 1,   // inverse bind matrix
    0, 1,                                                 // key times
    0, 0, 0, 1,  0, 0.7071068F, 0, 0.7071068F};           // key rotations
// clang-format on

class ModelFileTest : public EngineTest {
protected:
    ModelFileTest() {
        // The 35 floats make the 140 bytes that the model declares: corners from byte 0, the
        // matrix from 36, key times from 100 and rotations from 108. A value added to the array
        // shifts all offsets after it.
        content.Write("bundles/props/flag.bin", {reinterpret_cast<const char*>(kFlagBuffer), sizeof kFlagBuffer});
    }

    TestContent content;
};

TEST_F(ModelFileTest, NodesSkinsAndClipsAreMirroredAlike) {
    content.Write("bundles/props/Flag.gltf", kFlag).Pack();
    const Ref<GameObject> flag = Instantiate(*content.Open("props")->LoadAsset<GameObject>("Flag"));
    const auto cloth = flag->GetComponentInChildren<SkinnedMeshRenderer>();
    // The second corner, at (3, 0, 0) in the file.
    const Vertex tip = cloth->GetMesh()->GetData().vertices[1];
    // Asks for the joint matrices anew on each call, so the same lambda measures the tip before
    // and after the clip has played.
    const auto tipInWorld = [&] { return cloth->ComputeJointMatrices()[0].MultiplyPoint(tip.position); };

    // The inverse bind matrix takes 2 off x and the pole adds it again, so at rest the corner
    // stays at x = 3, which mirroring turns into -3. The normal isn't in the file; it still faces
    // +Z because the corner order is adapted to the mirroring.
    EXPECT_THAT(tipInWorld(), IsNear(-3, 0, 0));
    EXPECT_THAT(tip.normal, IsNear(0, 0, 1));
    EXPECT_EQ(cloth->GetSharedMaterial()->GetMainColor(), Color::Red());
    // Two children of the pole are named Knob. The second, node 3, gets a name of its own so that
    // a path can reach it.
    EXPECT_TRUE(flag->transform().Find("Pole/Knob_3")->GetComponent<Animation>());

    flag->GetComponent<Animation>()->Play("Turn");
    // Runs past the last key, at 1 second. In the file's space the quarter turn takes the tip from
    // (1, 0, 0) off the pole to (0, 0, -1), so (2, 0, -1) in the world and (-2, 0, -1) once
    // mirrored. The knob goes from (0, 0, 1) to (1, 0, 0) off the pole, hence -3.
    RunFor(1.1);
    EXPECT_THAT(tipInWorld(), IsNear(-2, 0, -1));
    EXPECT_THAT(flag->transform().Find("Pole/Knob")->GetPosition(), IsNear(-3, 0, 0));
}

TEST_F(ModelFileTest, ABrokenModelIsNamedAndLeavesNothingBehind) {
    // Each row is a place in the model and the value put there. Some faults show only in
    // combination: node 2 taking node 1 as a child closes a loop, two joints share one bind
    // matrix, and one rotation faces two key times. A count of 2^62 times 12 bytes a corner wraps
    // to 0 in 64 bits, so a plain size check would pass it. Offset 132 plus 36 bytes ends at 168,
    // past 140.
    const std::pair<std::string, Json> faults[] = {
        {"/asset", nullptr},
        {"/extensionsRequired", {"EXT_unheard_of"}},
        {"/scenes/0/nodes/0", 9},
        {"/nodes/2/children", {1}},
        {"/nodes/0/mesh", 9},
        {"/nodes/0/skin", 9},
        {"/nodes/3/extras/components/0/type", "Teapot"},
        {"/skins/0/joints", {1, 2}},
        {"/meshes/0/primitives/0/attributes/POSITION", 900},
        {"/meshes/0/primitives/0/attributes/NORMAL", 3},
        {"/meshes/0/primitives/0/indices", 900},
        {"/meshes/0/primitives/0/indices", 2},
        {"/meshes/0/primitives/0/material", 9},
        {"/materials/0/pbrMetallicRoughness/baseColorTexture/index", 0},
        {"/accessors/0/count", 1LL << 62},
        {"/accessors/0/byteOffset", 132},
        {"/accessors/0/bufferView", 900},
        {"/accessors/3/count", 1},
        {"/animations/0/channels/0/sampler", 9},
        {"/bufferViews/0/byteLength", 9000},
        {"/buffers/0/uri", "../../../../../../../../etc/passwd"},
    };
    for (const auto& [place, value] : faults) {
        Json model = ParseJson(kFlag, "flag");
        // Indexing by pointer creates members that are absent, so a row can add a fault as well as
        // replace a value.
        model[Json::json_pointer(place)] = value;
        EXPECT_THAT(content.Write("bundles/props/Flag.gltf", ToJsonText(model)).PackErrors(), HasSubstr("Flag.gltf"))
            << place;
    }
    // Counted after the loop, so that the comparison covers just the one failing pack that
    // follows.
    const int objects = Object::LiveCount();
    Json lateFault = ParseJson(kFlag, "flag");
    lateFault["accessors"][3]["count"] = 1;
    content.Write("bundles/props/Flag.gltf", ToJsonText(lateFault)).PackErrors();
    EXPECT_EQ(Object::LiveCount(), objects);
}

TEST_F(ModelFileTest, ABufferLongerThanItsDataAddressIsNamedWithBothLengths) {
    const auto withBuffer = [](const std::string& address, size_t length) {
        Json model = ParseJson(kFlag, "flag");
        model["buffers"][0] = {{"uri", address}, {"byteLength", length}};
        return ToJsonText(model);
    };
    const ByteView buffer(reinterpret_cast<const std::uint8_t*>(kFlagBuffer), sizeof kFlagBuffer);
    const std::string digits = ToBase64(buffer);
    const std::string address = "data:application/octet-stream;base64," + digits;
    // With the file gone, the bytes can come from nowhere but the data address.
    Files::Delete(content.Source() / "bundles/props/flag.bin");

    content.Write("bundles/props/Flag.gltf", withBuffer(address, sizeof kFlagBuffer));
    EXPECT_EQ(content.PackErrors(), "");

    const std::string errors =
        content.Write("bundles/props/Flag.gltf", withBuffer(address, sizeof kFlagBuffer + 8)).PackErrors();
    EXPECT_THAT(errors, HasSubstr("Flag.gltf: buffer 0 is 148 bytes long, but its data: address holds 140 bytes"));
    EXPECT_THAT(errors, Not(HasSubstr(digits.substr(0, 16)))) << "the address is not quoted";

    // Four base64 letters stand for 3 bytes, so the length given is right and the dot is the one
    // fault to report.
    const std::string notBase64 =
        content.Write("bundles/props/Flag.gltf", withBuffer("data:application/octet-stream;base64,AA.A", 3))
            .PackErrors();
    EXPECT_THAT(notBase64, HasSubstr("Flag.gltf: buffer 0 has a data: address with a letter that is no base64 digit"));
}

}  // namespace
