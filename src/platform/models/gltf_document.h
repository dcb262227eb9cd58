#pragma once

#include <tiny_gltf.h>

#include "platform/assets/asset_file.h"
#include "platform/base/error.h"
#include "platform/base/math.h"

namespace engine {

/// A parsed glTF file. Nothing in it is trusted: every index and range is checked as it is read, and a fault throws.
class GltfDocument {
public:
    explicit GltfDocument(AssetFile& file);

    const tinygltf::Model* operator->() const { return &m_Model; }

    /// An accessor's numbers, `width` to an element, with normalised integers scaled.
    std::vector<float> ReadNumbers(int accessor, int width) const;
    /// Elements of up to four numbers, filled up with `filler`.
    std::vector<Vector4> ReadVectors(int accessor, float filler = 0) const;
    /// The PNG or JPEG file.
    ByteView ReadImage(int image) const;

private:
    ByteView ReadView(int view) const;

    tinygltf::Model m_Model;
};

template <class T>
const T& EntryAt(const std::vector<T>& table, int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(table)) throw Error("there is no {0} {1}", what, index);
    return table[index];
}

/// The entry's own name, or one like "Mesh3".
inline std::string NameOr(const std::string& name, std::string_view kind, int index) {
    return name.empty() ? Format("{0}{1}", kind, index) : name;
}

// glTF is right-handed. Mirroring X keeps a model's front towards +Z.
inline Vector4 MirrorVector(const Vector4& v) {
    return {-v.x, v.y, v.z, v.w};
}

inline Vector4 MirrorRotation(const Vector4& q) {
    return {q.x, -q.y, -q.z, q.w};
}

/// From 16 numbers, column by column.
template <class Number>
Matrix4x4 MirrorMatrix(const Number* numbers) {
    Matrix4x4 matrix;
    for (int i = 0; i < 16; ++i) matrix(i % 4, i / 4) = static_cast<float>(numbers[i]);
    const Matrix4x4 mirror = Matrix4x4::Scale({-1, 1, 1});
    return mirror * matrix * mirror;
}

/// glTF's colour factors are linear, and ours are as shown.
inline Color FromLinear(const Vector4& color) {
    const auto shown = [](float linear) { return std::pow(std::max(linear, 0.0F), 1 / 2.2F); };
    return {shown(color.x), shown(color.y), shown(color.z), color.w};
}

/// Up to four of the numbers; `fallback` supplies the rest.
inline Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (int i = 0; i < std::min<int>(4, numbers.size()); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

}  // namespace engine
