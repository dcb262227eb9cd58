/*
 * Times one frame of a crowd of animated characters, first through the engine and then as bare glm
 * arithmetic. Both cases take their keys from MakeTracks and their start offsets from StartTimeOf.
 * The engine case steps the engine and then asks each renderer for its joint matrices; the other
 * samples the tracks, chains the bones and fills one array of joints. The second case finds its
 * tracks by index, so it relies on the order in which MakeTracks appends them.
 */
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animation.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/scene/engine.h"

namespace engine {
namespace {

constexpr int kCharacters = 100;
constexpr int kBones = 31;
constexpr int kKeys = 25;
constexpr float kFrameSeconds = 1.0F / 60;

/// The skeleton is a binary tree; the first bone hangs on the character.
int ParentOf(int bone) {
    // Bones 5 and 6 both give 2, since 6 / 2 and 7 / 2 are both 3. A parent has a smaller index
    // than its child, so one ascending pass meets parents first. Bone 0 gives -1, so callers test
    // for it before they index.
    return (bone + 1) / 2 - 1;
}

// Bone 5 gives 0/2/5, which matches the object names that AddCharacter sets, from the character
// down.
std::string PathOf(int bone) {
    return (bone == 0 ? "" : PathOf(ParentOf(bone)) + "/") + std::to_string(bone);
}

float StartTimeOf(int character) {
    return static_cast<float>(character) / kCharacters;
}

/// One second of keys: for each bone a rotation track, then a position track.
std::vector<Track> MakeTracks() {
    std::vector<Track> tracks;
    for (int bone = 0; bone < kBones; ++bone) {
        Track turn = {.path = PathOf(bone), .property = TrackProperty::Rotation};
        Track shift = {.path = PathOf(bone), .property = TrackProperty::Position};
        for (int key = 0; key < kKeys; ++key) {
            const Quaternion rotation = Quaternion::Euler(3.0F * key, 5.0F * bone, 0);
            // Dividing by 24 puts the last of the 25 keys at exactly 1, so a time in [0, 1) has a
            // key on either side.
            turn.times.push_back(static_cast<float>(key) / (kKeys - 1));
            turn.values.emplace_back(rotation.x, rotation.y, rotation.z, rotation.w);
            shift.values.emplace_back(0, 0.2F, 0.01F * key, 0);
        }
        shift.times = turn.times;
        tracks.insert(tracks.end(), {turn, shift});
    }
    return tracks;
}

Ref<SkinnedMeshRenderer> AddCharacter(const Ref<Mesh>& mesh, const Ref<AnimationClip>& clip, float startTime) {
    const Ref<GameObject> character = GameObject::Create();
    std::vector<Ref<Transform>> bones;
    for (int bone = 0; bone < kBones; ++bone) {
        Transform& parent = bone == 0 ? character->transform() : *bones[ParentOf(bone)];
        bones.emplace_back(GameObject::Create(std::to_string(bone), parent)->transform());
    }
    const auto animation = character->AddComponent<Animation>();
    animation->AddClip(clip, "Walk");
    // Character 25 starts at 0.25, so the characters are spread over the clip and do not share a
    // pose.
    animation->GetState("Walk")->time = startTime;
    animation->Play("Walk");
    const auto skin = character->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(mesh);
    skin->SetBones(bones);
    return skin;
}

void animate_crowd(benchmark::State& state) {
    Engine engine(std::make_shared<VirtualClock>());
    const Ref<Mesh> mesh = Mesh::Create({.vertices = {{}}, .skin = {{}}}, {}, std::vector<Matrix4x4>(kBones));
    const Ref<AnimationClip> clip = AnimationClip::Create("Walk", MakeTracks(), WrapMode::Loop);
    std::vector<Ref<SkinnedMeshRenderer>> skins;
    for (int i = 0; i < kCharacters; ++i) skins.push_back(AddCharacter(mesh, clip, StartTimeOf(i)));

    for (auto _ : state) {
        engine.Step();
        for (const auto& skin : skins) benchmark::DoNotOptimize(skin->ComputeJointMatrices().data());
    }
}
BENCHMARK(animate_crowd);

/// `time` lies inside the keys.
glm::vec4 SampleKeys(const Track& track, float time) {
    // The first key later than the time. A time that equals a key takes that key as the lower one,
    // with a share of 0.
    const size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const float share = (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    const Vector4& from = track.values[next - 1];
    const Vector4& to = track.values[next];
    return glm::mix(glm::vec4(from.x, from.y, from.z, from.w), glm::vec4(to.x, to.y, to.z, to.w), share);
}

void animate_crowd_baseline(benchmark::State& state) {
    const std::vector<Track> tracks = MakeTracks();
    const std::vector<glm::mat4> bindPoses(kBones, glm::mat4(1));
    std::vector<glm::mat4> world(kBones);
    std::vector<glm::mat4> joints(kCharacters * kBones);
    float now = 0;
    for (auto _ : state) {
        now += kFrameSeconds;
        for (int character = 0; character < kCharacters; ++character) {
            // Wraps into [0, 1) as the looping clip does: 0.75 plus an offset of 0.5 gives 0.25.
            const float time = glm::fract(now + StartTimeOf(character));
            for (int bone = 0; bone < kBones; ++bone) {
                // Mixing the components shortens the quaternion, and mat4_cast expects unit
                // length. The glm constructor below takes w first, while the tracks store it last.
                const glm::vec4 turn = glm::normalize(SampleKeys(tracks[2 * bone], time));
                glm::mat4 local = glm::mat4_cast(glm::quat(turn.w, turn.x, turn.y, turn.z));
                local[3] = glm::vec4(glm::vec3(SampleKeys(tracks[2 * bone + 1], time)), 1);
                world[bone] = bone == 0 ? local : world[ParentOf(bone)] * local;
                joints[character * kBones + bone] = world[bone] * bindPoses[bone];
            }
        }
        benchmark::DoNotOptimize(joints.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(animate_crowd_baseline);

}  // namespace
}  // namespace engine
