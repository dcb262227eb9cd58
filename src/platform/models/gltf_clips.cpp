/*
 * Turns the channels of a glTF animation into tracks, each tied to its node by path. ImportTracks
 * picks the channels, and ReadKeys fills in times, values and, for cubic curves, slopes.
 */
#include "platform/models/gltf_clips.h"

namespace engine {
namespace {

std::optional<TrackProperty> PropertyOf(std::string_view target) {
    if (target == "translation") return TrackProperty::Position;
    if (target == "rotation") return TrackProperty::Rotation;
    if (target == "scale") return TrackProperty::Scale;
    return std::nullopt;
}

// The track's property must be set before the call, since it decides how the output is mirrored.
// Mirroring comes before the split below, so slopes are mirrored along with their values. Scale
// stays as it is.
void ReadKeys(Track& track, const GltfDocument& document, const tinygltf::AnimationSampler& sampler) {
    track.times = document.ReadNumbers(sampler.input, 1);
    std::vector<Vector4> output = document.ReadVectors(sampler.output);
    if (track.property == TrackProperty::Position) std::ranges::transform(output, output.begin(), MirrorVector);
    if (track.property == TrackProperty::Rotation) std::ranges::transform(output, output.begin(), MirrorRotation);

    if (sampler.interpolation != "CUBICSPLINE") {
        track.interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
        track.values = std::move(output);
        return;
    }
    track.interpolation = Interpolation::Cubic;
    // Each key holds an in-slope, a value and an out-slope: six outputs make two keys, with values
    // at 1 and 4. Adding to i, not subtracting from the size, keeps an empty output from wrapping
    // around.
    for (size_t i = 0; i + 2 < output.size(); i += 3) {
        track.inSlopes.push_back(output[i]);
        track.values.push_back(output[i + 1]);
        track.outSlopes.push_back(output[i + 2]);
    }
}

}  // namespace

std::vector<Track> ImportTracks(const GltfDocument& document, const GltfNodes& nodes,
                                const tinygltf::Animation& animation) {
    std::vector<Track> tracks;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::optional<TrackProperty> property = PropertyOf(channel.target_path);
        const auto path = nodes.GetPaths().find(channel.target_node);
        if (!property || path == nodes.GetPaths().end()) continue;
        tracks.push_back({.path = path->second, .property = *property});
        ReadKeys(tracks.back(), document, EntryAt(animation.samplers, channel.sampler, "animation sampler"));
    }
    return tracks;
}

}  // namespace engine
