/*
 * Tints a graphic's vertices when its mesh is built. `ModifyMesh` either blends by each vertex's
 * corner within its quad, or by its position between the two ends of the whole mesh. Unless
 * `overwriteAllColor` is set, both ways touch only vertices that still have the graphic's own
 * colour. The tint is multiplied in, so white leaves a vertex as it was.
 */
#include "widgets/graphics/gradient.h"

#include <span>

#include <algorithm>

using engine::UiVertex;
using engine::VertexBuilder;

namespace {

const RegisterComponent<Gradient> kGradientType("Gradient");

/// For each direction and each corner of a quad, how far the colour is from the first to the second.
constexpr float kCornerBlend[4][4] = {{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0.5F, 1, 0.5F}, {0.5F, 0, 0.5F, 1}};

bool CompareCarefully(Color a, Color b) {
    // Less than one step of an 8-bit channel, which is about 0.0039, so rounding is forgiven but a
    // colour one step away counts as different.
    constexpr float kTolerance = 0.003F;
    const Color apart = a - b;
    return std::max({std::abs(apart.r), std::abs(apart.g), std::abs(apart.b), std::abs(apart.a)}) < kTolerance;
}

void Multiply(UiVertex& vertex, Color color) {
    // Alpha is multiplied as well, so a half transparent gradient colour halves the vertex's
    // alpha.
    vertex.color = Color32(vertex.color.ToColor() * color);
}

/// The coordinates at which the first and the second colour lie.
std::pair<float, float> FindEnds(const VertexBuilder& mesh, int axis) {
    const auto coordinate = [axis](const UiVertex& vertex) { return vertex.position[axis]; };
    const float first = coordinate(mesh.GetVertex(mesh.Indices().front()));
    const float last = coordinate(mesh.GetVertex(mesh.Indices().back()));
    // The order of the triangles decides which end gets the first colour, so the blend can run
    // towards either higher or lower coordinates.
    if (first != last) return {first, last};

    // A simple image's triangles start and end at one corner. The first colour is then at the top or the left.
    const auto [low, high] = std::ranges::minmax(mesh.Vertices(), {}, coordinate);
    // For heights from 0 to 50 this gives {50, 0}: a vertex at 50 then blends by 0, one at 25 by
    // 0.5 and one at 0 by 1.
    return axis == 0 ? std::pair(coordinate(low), coordinate(high)) : std::pair(coordinate(high), coordinate(low));
}

}  // namespace

EnumNames NamesOf(GradientMode) {
    return {{"Global", GradientMode::Global}, {"Local", GradientMode::Local}};
}

EnumNames NamesOf(GradientDir) {
    using enum GradientDir;
    return {{"Vertical", Vertical},
            {"Horizontal", Horizontal},
            {"DiagonalLeftToRight", DiagonalLeftToRight},
            {"DiagonalRightToLeft", DiagonalRightToLeft}};
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.Add("gradientMode", &Gradient::gradientMode)
        .Add("gradientDir", &Gradient::gradientDir)
        .Add("overwriteAllColor", &Gradient::overwriteAllColor)
        .Add("vertex1", &Gradient::vertex1)
        .Add("vertex2", &Gradient::vertex2);
}

void Gradient::ModifyMesh(VertexBuilder& mesh) {
    const Ref<engine::Graphic> targetGraphic = GetGraphic();
    // `FindEnds` reads the first and the last index, so a mesh without any must not get that far.
    if (mesh.Indices().empty() || !IsActiveAndEnabled() || !targetGraphic) return;
    if (gradientMode == GradientMode::Local) return ShadeEachQuad(mesh, targetGraphic->GetColor());
    ShadeWhole(mesh, targetGraphic->GetColor());
}

void Gradient::ShadeEachQuad(VertexBuilder& mesh, Color own) const {
    const auto direction = static_cast<size_t>(gradientDir);
    // The direction picks a row of the table, so a value outside the enum must be turned away.
    if (direction >= std::size(kCornerBlend)) return;
    const std::span vertexList(mesh.Vertices());
    for (size_t index = 0; index < vertexList.size(); ++index) {
        UiVertex& vertex = vertexList[index];
        // Relies on four vertices in a row for each quad. Vertex 6 is corner 2 of the second quad,
        // which `Vertical` gives the second colour in full.
        const float blend = kCornerBlend[direction][index % 4];
        if (overwriteAllColor || CompareCarefully(vertex.color.ToColor(), own)) {
            Multiply(vertex, Color::Lerp(vertex1, vertex2, blend));
        }
    }
}

void Gradient::ShadeWhole(VertexBuilder& mesh, Color own) {
    // Only the two straight directions have an axis to measure along. This writes to the field,
    // which is why the method is not const.
    if (gradientDir != GradientDir::Horizontal) gradientDir = GradientDir::Vertical;
    const int axis = gradientDir == GradientDir::Horizontal ? 0 : 1;
    const auto [first, second] = FindEnds(mesh, axis);
    for (UiVertex& vertex : mesh.Vertices()) {
        const float blend = Mathf::InverseLerp(first, second, vertex.position[axis]);
        if (overwriteAllColor || vertex.color == Color32(own)) Multiply(vertex, Color::Lerp(vertex1, vertex2, blend));
    }
}
