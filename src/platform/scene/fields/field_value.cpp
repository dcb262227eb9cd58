/*
 * Converts JSON values into the engine's value types. Most of these are plain runs of floats,
 * which `ReadFloats` fills from a list of exactly that length. Types with several spellings, such
 * as colours, rotations, curves and layer masks, look at the shape of the JSON first and then
 * choose. Failures go through the reader, so they carry the path of the value concerned.
 */
#include "platform/scene/fields/field_value.h"

#include <bit>

#include "platform/base/format.h"
#include "platform/base/json.h"

namespace engine {
namespace {

// The size of T sets how many numbers the list must have, and they land in the order of its
// members. T must therefore be trivially copyable and hold nothing but floats.
template <class T>
T ReadFloats(const FieldReader& reader) {
    std::array<float, sizeof(T) / sizeof(float)> numbers{};
    reader.ReadNumbers(numbers);
    return std::bit_cast<T>(numbers);
}

bool IsListOf(size_t count, const FieldReader& reader) {
    return reader.GetJson().is_array() && reader.GetJson().size() == count;
}

CurveWrap ReadWrap(const FieldReader& reader) {
    const EnumNames names = {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}};
    return static_cast<CurveWrap>(reader.ReadEnum(names));
}

/// Keys are [time, value, in, out], or [time, value] for straight lines to the neighbours.
AnimationCurve ReadKeys(const FieldReader& reader) {
    const std::vector<FieldReader> items = reader.Items();
    std::vector<Keyframe> keys;
    // A key of two numbers gets its tangents in the next loop; any other must have all the numbers
    // of a `Keyframe`.
    for (const FieldReader& item : items) {
        const Vector2 point = IsListOf(2, item) ? ReadFloats<Vector2>(item) : Vector2();
        keys.push_back(IsListOf(2, item) ? Keyframe{point.x, point.y} : ReadFloats<Keyframe>(item));
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Equal times are refused as well, which keeps the division below from dividing by zero.
        if (span <= 0) items[i].Fail("keys must be in order of time");
        const float slope = (keys[i].value - keys[i - 1].value) / span;
        // For [0, 0] and [2, 4] the slope is 4 / 2 = 2, which becomes the out tangent of the first
        // key and the in tangent of the second. A key that states its tangents keeps them, even
        // beside one that does not.
        if (IsListOf(2, items[i - 1])) keys[i - 1].outTangent = slope;
        if (IsListOf(2, items[i])) keys[i].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace

// A reference that leads out of the copied tree thus stays on the object outside.
Object* Remap(Object* original, const CopyMap& copies) {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

void ReadValue(bool& value, const FieldReader& reader) {
    value = reader.ReadBool();
}

void ReadValue(float& value, const FieldReader& reader) {
    value = static_cast<float>(reader.ReadNumber());
}

void ReadValue(double& value, const FieldReader& reader) {
    value = reader.ReadNumber();
}

void ReadValue(std::string& value, const FieldReader& reader) {
    value = reader.ReadText();
}

void ReadValue(Vector2& value, const FieldReader& reader) {
    value = ReadFloats<Vector2>(reader);
}

void ReadValue(Vector3& value, const FieldReader& reader) {
    value = ReadFloats<Vector3>(reader);
}

void ReadValue(Vector4& value, const FieldReader& reader) {
    value = ReadFloats<Vector4>(reader);
}

void ReadValue(Quaternion& value, const FieldReader& reader) {
    // Four numbers are the quaternion itself. Anything else is read as three Euler angles, so a
    // list of five fails with a message about 3 numbers.
    value = IsListOf(4, reader) ? ReadFloats<Quaternion>(reader) : Quaternion::Euler(ReadFloats<Vector3>(reader));
}

void ReadValue(Color& value, const FieldReader& reader) {
    if (reader.IsText()) {
        const std::optional<Color> color = Color::Parse(reader.ReadText());
        if (!color) reader.Fail(Format("\"{0}\" is no colour", reader.ReadText()));
        value = *color;
    } else if (IsListOf(3, reader)) {
        // Three numbers leave the alpha to the default of `Color`.
        const auto rgb = ReadFloats<Vector3>(reader);
        value = {rgb.x, rgb.y, rgb.z};
    } else {
        value = ReadFloats<Color>(reader);
    }
}

void ReadValue(Color32& value, const FieldReader& reader) {
    Color color;
    // Going through `Color` gives both types the same spellings, so numbers in a list are on the
    // scale of `Color` here too.
    ReadValue(color, reader);
    value = Color32(color);
}

void ReadValue(Rect& value, const FieldReader& reader) {
    value = ReadFloats<Rect>(reader);
}

void ReadValue(Bounds& value, const FieldReader& reader) {
    value = Bounds(ReadFloats<Vector3>(reader["center"]), ReadFloats<Vector3>(reader["size"]));
}

void ReadValue(AnimationCurve& value, const FieldReader& reader) {
    if (reader.GetJson().is_array()) {
        value = ReadKeys(reader);
        return;
    }
    // Replaces the whole curve, so it must come before the wrap modes are set.
    value = ReadKeys(reader["keys"]);
    reader.ForEachMember([&](const std::string& key, const FieldReader& member) {
        if (key == "preWrapMode") {
            value.preWrapMode = ReadWrap(member);
        } else if (key == "postWrapMode") {
            value.postWrapMode = ReadWrap(member);
        } else if (key != "keys") {
            member.Fail("unknown field");
        }
    });
}

void ReadValue(LayerMask& value, const FieldReader& reader) {
    if (!reader.GetJson().is_array()) {
        // The range spans signed and unsigned 32 bits, so a mask with all bits set can be written
        // as -1 or as 4294967295.
        value = static_cast<int>(reader.ReadInteger(INT32_MIN, UINT32_MAX));
        return;
    }
    // An empty list gives an empty mask.
    value = 0;
    for (const FieldReader& item : reader.Items()) value = value | LayerMask::OfLayer(ReadLayer(item));
}

int ReadLayer(const FieldReader& reader) {
    if (!reader.IsText()) return static_cast<int>(reader.ReadInteger(0, Layers::kCount - 1));
    const int layer = Layers::NameToLayer(reader.ReadText());
    if (layer < 0) reader.Fail(Format("unknown layer \"{0}\"", reader.ReadText()));
    return layer;
}

}  // namespace engine
