/*
 * Turns a clip's JSON into tracks and hands them to the clip factory. For each track the heading
 * comes first, since the property it names decides how many numbers a key holds; then the keys are
 * read, slopes are derived from them, and the result is validated. Errors go through the reader's
 * `Fail`, and the code after such a call relies on it not returning.
 */
#include "platform/animation/clip_reader.h"

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

/// `Ease` comes to rest at every key; `Smooth` only at the first and the last.
enum class Curve { Linear, Step, Ease, Smooth };

EnumNames NamesOf(Curve) {
    return {{"Linear", Curve::Linear}, {"Step", Curve::Step}, {"Ease", Curve::Ease}, {"Smooth", Curve::Smooth}};
}

struct TrackHeading {
    static void Describe(Fields<TrackHeading>& fields) {
        fields.Add("path", &TrackHeading::path)
            .Add("component", &TrackHeading::component)
            .Add("property", &TrackHeading::property)
            .Add("curve", &TrackHeading::curve);
    }

    std::string path;
    std::string component;
    std::string property;
    Curve curve = Curve::Linear;
};

struct ClipHeading {
    static void Describe(Fields<ClipHeading>& fields) { fields.Add("wrapMode", &ClipHeading::wrapMode); }

    WrapMode wrapMode = WrapMode::Default;
};

struct ObjectProperty {
    std::string_view name;
    TrackProperty property;
    int numberCount;
};

constexpr ObjectProperty kObjectProperties[] = {
    {"localPosition", TrackProperty::Position, 3},
    {"localRotation", TrackProperty::Rotation, 4},
    {"localEulerAngles", TrackProperty::EulerAngles, 3},
    {"localScale", TrackProperty::Scale, 3},
    {"active", TrackProperty::Active, 1},
};

// A track without a component drives the object itself, through one of the fixed names in the
// table, which also gives the count of numbers in each key.
void AimAtObject(Track& track, const std::string& name, const FieldReader& reader) {
    const auto found = std::ranges::find(kObjectProperties, name, &ObjectProperty::name);
    if (found == std::end(kObjectProperties)) reader.Fail(Format("an object has no property \"{0}\"", name));
    track.property = found->property;
    track.numberCount = found->numberCount;
}

/// `name` is a field's, with ".x" or ".a" and the like to pick one of its numbers.
void AimAtField(Track& track, const std::string& name, const FieldReader& reader) {
    const ComponentType* type = ComponentType::Find(track.component);
    if (!type) reader.Fail(Format("unknown component \"{0}\"", track.component));
    const size_t dot = name.find('.');
    track.property = TrackProperty::Field;
    // Without a dot the position is `npos`, and `substr` then takes the whole name.
    track.field = name.substr(0, dot);
    const Field* field = type->GetFields().Find(track.field);
    // A missing field and one without numbers both end up as 0, so one message serves for both.
    track.numberCount = field ? field->GetNumberCount() : 0;
    if (track.numberCount == 0) reader.Fail(Format("{0} has no numeric field \"{1}\"", track.component, track.field));
    if (dot == std::string::npos) return;

    // Exactly one letter may follow the dot. Position and colour letters stand in two groups of
    // four, so the remainder picks the number: "a" is found at 7 and gives 3, the same as "w"
    // does.
    const size_t letter = name.size() == dot + 2 ? std::string_view("xyzwrgba").find(name.back()) : std::string::npos;
    track.firstNumber = static_cast<int>(letter % 4);
    // On a field of three numbers "w" gives 3 and is refused, as the last valid index is 2.
    if (letter == std::string::npos || track.firstNumber >= track.numberCount) {
        reader.Fail(Format("\"{0}\" names no part of the field", name));
    }
    // Each key of such a track holds just the one number, while `firstNumber` says where it goes
    // in the field.
    track.numberCount = 1;
}

/// A key is a list: its time, then its numbers.
void ReadKeys(Track& track, const FieldReader& keys) {
    for (const FieldReader& key : keys.Items()) {
        // There is room for the time and up to four numbers. Those that the track does not use
        // stay 0, so every value can be stored as a full vector.
        std::array<float, 5> numbers = {};
        key.ReadNumbers(std::span(numbers).first(1 + track.numberCount));
        track.times.push_back(numbers[0]);
        track.values.emplace_back(numbers[1], numbers[2], numbers[3], numbers[4]);
    }
}

void Shape(Track& track, Curve curve) {
    // Being active has no value in between, so such a track steps whatever curve the file asks
    // for.
    if (curve == Curve::Step || track.property == TrackProperty::Active) {
        track.interpolation = Interpolation::Step;
    } else if (curve != Curve::Linear) {
        track.interpolation = Interpolation::Cubic;
        // The slopes begin at zero, which is all that `Ease` needs. `Smooth` then replaces those
        // between the first and the last key.
        track.inSlopes.resize(track.times.size());
        for (size_t i = 1; curve == Curve::Smooth && i + 1 < track.times.size(); ++i) {
            // The slope at a key follows the line between its two neighbours. With times 0, 1, 3
            // and values 0, 2, 6 the middle key gets 6 / 3 = 2.
            const float span = track.times[i + 1] - track.times[i - 1];
            // Neighbours at the same time would divide by zero; such a key keeps its flat slope.
            if (span > 0) track.inSlopes[i] = (track.values[i + 1] - track.values[i - 1]) * (1 / span);
        }
        // Equal slopes on both sides let the curve pass through a key without a kink.
        track.outSlopes = track.inSlopes;
    }
}

Track ReadTrack(const FieldReader& reader) {
    TrackHeading heading;
    FieldsOf<TrackHeading>().Read(heading, reader, {"keys"});
    Track track = {.path = heading.path, .component = heading.component};
    (heading.component.empty() ? AimAtObject : AimAtField)(track, heading.property, reader);
    ReadKeys(track, reader["keys"]);
    Shape(track, heading.curve);
    // Validation knows nothing of the document, so its message is passed on through the reader of
    // the faulty track.
    try {
        track.Validate();
    } catch (const Error& error) {
        reader.Fail(error.what());
    }
    return track;
}

}  // namespace

Ref<AnimationClip> ReadAnimationClip(const FieldReader& document, std::string name) {
    ClipHeading heading;
    FieldsOf<ClipHeading>().Read(heading, document, {"tracks"});
    std::vector<Track> tracks;
    for (const FieldReader& track : document["tracks"].Items()) tracks.push_back(ReadTrack(track));
    return AnimationClip::Create(std::move(name), std::move(tracks), heading.wrapMode);
}

}  // namespace engine
