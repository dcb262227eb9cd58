/*
 * Turns the description of an image into rectangles and triangles, which it appends to the given
 * mesh. Sliced and tiled images cut each axis into strips on its own, and `AddGrid` crosses the
 * columns with the rows. Filled images take points of a unit square and map them onto both the
 * area and the outer texture rectangle, so the picture stays in place while the filled part grows.
 */
#include "platform/ui/graphics/image_mesh.h"

namespace engine {
namespace {

constexpr float kMostTilesPerAxis = 128;
constexpr float kLeastFill = 0.001F;

/// A stretch of one axis, and the stretch of the texture that it shows.
struct Strip {
    float from;
    float to;
    float uvFrom;
    float uvTo;
    bool isMiddle = false;
};

/// Low border, middle and high border. Borders shrink together when the area is too small for both.
std::array<Strip, 3> SliceAxis(const ImageMesh& image, int axis) {
    const float borders = image.border[axis] + image.border[axis + 2];
    const float size = std::max(0.0F, image.area.Size()[axis]);
    // Borders of 30 and 10 in a size of 20 are scaled by 0.5 to 15 and 5, which leaves a middle of
    // no length.
    const float squeeze = borders > size ? size / borders : 1;
    const float low = image.area.Min()[axis];
    const float innerLow = low + image.border[axis] * squeeze;
    const float innerHigh = low + size - image.border[axis + 2] * squeeze;
    return {{{low, innerLow, image.outerUv.Min()[axis], image.innerUv.Min()[axis]},
             {innerLow, innerHigh, image.innerUv.Min()[axis], image.innerUv.Max()[axis], true},
             {innerHigh, low + size, image.innerUv.Max()[axis], image.outerUv.Max()[axis]}}};
}

std::vector<Strip> TileAxis(const ImageMesh& image, int axis, float tileSize) {
    const auto [low, middle, high] = SliceAxis(image, axis);
    const float length = middle.to - middle.from;
    // Tiles grow when there would be too many, to bound the vertex count: a length of 1000 with
    // tiles of 2 uses 128 tiles of 7.8125 and not 500. Without a usable tile size, one tile covers
    // the whole middle.
    const float step = tileSize > 0 ? std::max(tileSize, length / kMostTilesPerAxis) : length;
    const int count = Mathf::CeilToInt(length / step);

    std::vector<Strip> strips{low};
    for (int tile = 0; tile < count; ++tile) {
        const float from = middle.from + step * tile;
        const float to = std::min(from + step, middle.to);
        // The last tile is cut and not squashed. A length of 25 with a step of 10 gives tiles of
        // 10, 10 and 5, and the last shows half of the middle's texture.
        strips.push_back({from, to, middle.uvFrom, Mathf::Lerp(middle.uvFrom, middle.uvTo, (to - from) / step), true});
    }
    strips.push_back(high);
    return strips;
}

void AddGrid(VertexBuilder& mesh, const ImageMesh& image, std::span<const Strip> columns, std::span<const Strip> rows) {
    for (const Strip& column : columns) {
        for (const Strip& row : rows) {
            // Drops empty cells, such as those of a missing border or a middle squeezed to
            // nothing.
            if (column.to <= column.from || row.to <= row.from) continue;
            // Only a cell in the middle of both axes belongs to the centre; the edges are in the
            // middle of just one.
            if (column.isMiddle && row.isMiddle && !image.hasCenter) continue;
            mesh.AddRect(Rect::MinMax({column.from, row.from}, {column.to, row.to}), image.color,
                         Rect::MinMax({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}));
        }
    }
}

/// `unit` runs from (0, 0) at the rectangle's bottom left to (1, 1) at its top right.
Vector2 PointIn(const Rect& rect, Vector2 unit) {
    return rect.Min() + Vector2::Scale(rect.Size(), unit);
}

void AddBar(VertexBuilder& mesh, const ImageMesh& image, int axis, const ImageFill& fill) {
    Vector2 low = Vector2::Zero();
    Vector2 high = Vector2::One();
    // With an amount of 0.25, origin 0 covers 0 to 0.25 of the axis and any other origin covers
    // 0.75 to 1.
    if (fill.origin == 0) {
        high[axis] = fill.amount;
    } else {
        low[axis] = 1 - fill.amount;
    }
    mesh.AddRect(Rect::MinMax(PointIn(image.area, low), PointIn(image.area, high)), image.color,
                 Rect::MinMax(PointIn(image.outerUv, low), PointIn(image.outerUv, high)));
}

/// The whole sweep of a radial fill over the unit square: counter-clockwise from `start`, about `hub`.
struct Sweep {
    Vector2 hub;
    Vector2 reach;  // from the hub to the farthest edges
    float start;
    float degrees;
};

Sweep SweepOf(const ImageFill& fill) {
    // The origins run from the bottom left corner through top left and top right to bottom right.
    // Each start angle makes the quarter turn lie inside the square.
    static constexpr Sweep kQuarters[] = {
        {{0, 0}, {1, 1}, 0, 90}, {{0, 1}, {1, 1}, 270, 90}, {{1, 1}, {1, 1}, 180, 90}, {{1, 0}, {1, 1}, 90, 90}};
    // Here the hub is the middle of the bottom, left, top and right edge in turn.
    static constexpr Sweep kHalves[] = {{{0.5F, 0}, {0.5F, 1}, 0, 180},
                                        {{0, 0.5F}, {1, 0.5F}, 270, 180},
                                        {{0.5F, 1}, {0.5F, 1}, 180, 180},
                                        {{1, 0.5F}, {1, 0.5F}, 90, 180}};
    // The origin comes unchecked from the image, and an index beyond the tables would read past
    // their end.
    const int origin = Mathf::Clamp(fill.origin, 0, 3);
    if (fill.method == FillMethod::Radial90) return kQuarters[origin];
    if (fill.method == FillMethod::Radial180) return kHalves[origin];
    // Origin 0 starts straight down from the centre, and each further one starts a quarter turn
    // on: right, up, left.
    return {{0.5F, 0.5F}, {0.5F, 0.5F}, 270.0F + 90 * origin, 360};
}

// Dividing by the longer component moves the direction from a circle onto a square, which the
// reach then stretches to the edges. About the centre, 0 degrees gives (1, 0.5) and 45 degrees
// gives the corner (1, 1). Sine and cosine are never both zero, so the division holds.
Vector2 EdgePoint(const Sweep& sweep, float degrees) {
    const Vector2 direction(std::cos(degrees * Mathf::kDeg2Rad), std::sin(degrees * Mathf::kDeg2Rad));
    const float longest = std::max(std::abs(direction.x), std::abs(direction.y));
    return sweep.hub + Vector2::Scale(direction / longest, sweep.reach);
}

/// A fan about the hub, with a point every eighth of a turn so that it passes through the corners.
void AddFan(VertexBuilder& mesh, const ImageMesh& image, const ImageFill& fill) {
    constexpr float kEighthTurn = 45;
    const Sweep sweep = SweepOf(fill);
    // A clockwise fill starts at the far end of the same sweep and runs back.
    const float start = fill.isClockwise ? sweep.start + sweep.degrees : sweep.start;
    const float direction = fill.isClockwise ? -1 : 1;
    const float shown = sweep.degrees * fill.amount;
    const auto addPoint = [&](Vector2 unit) {
        mesh.AddVertex(Vector3(PointIn(image.area, unit)), image.color, PointIn(image.outerUv, unit));
    };

    // The mesh may already hold vertices, so indices count from here. The first edge point is at
    // `hub + 1`, hence each step joins `hub + step` to the point just added.
    const int hub = mesh.GetVertexCount();
    addPoint(sweep.hub);
    addPoint(EdgePoint(sweep, start));
    // A full-circle fill of 0.3 shows 108 degrees in three steps, at 45, 90 and 108; the last is
    // cut to the shown angle.
    for (int step = 1; step <= Mathf::CeilToInt(shown / kEighthTurn); ++step) {
        addPoint(EdgePoint(sweep, start + direction * std::min(step * kEighthTurn, shown)));
        mesh.AddTriangle(hub, hub + step, hub + step + 1);
    }
}

}  // namespace

void ImageMesh::AddSimple(VertexBuilder& mesh) const {
    mesh.AddRect(area, color, outerUv);
}

void ImageMesh::AddSliced(VertexBuilder& mesh) const {
    // Without borders there is no frame to keep apart, so the sprite is drawn whole, even with the
    // centre turned off.
    if (border == Vector4()) return AddSimple(mesh);
    AddGrid(mesh, *this, SliceAxis(*this, 0), SliceAxis(*this, 1));
}

void ImageMesh::AddTiled(VertexBuilder& mesh, Vector2 tileSize) const {
    AddGrid(mesh, *this, TileAxis(*this, 0, tileSize.x), TileAxis(*this, 1, tileSize.y));
}

void ImageMesh::AddFilled(VertexBuilder& mesh, const ImageFill& fill) const {
    // Written as a negation so that a NaN amount draws nothing either.
    if (!(fill.amount >= kLeastFill)) return;
    // A full fill looks the same for every method, so one rectangle does.
    if (fill.amount >= 1) return AddSimple(mesh);
    if (fill.method == FillMethod::Horizontal) return AddBar(mesh, *this, 0, fill);
    if (fill.method == FillMethod::Vertical) return AddBar(mesh, *this, 1, fill);
    AddFan(mesh, *this, fill);
}

}  // namespace engine
