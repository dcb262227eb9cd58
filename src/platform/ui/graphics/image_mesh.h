#pragma once

#include "platform/base/enum_names.h"
#include "platform/ui/graphics/vertex_builder.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

inline EnumNames NamesOf(FillMethod) {
    return {{"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial90", FillMethod::Radial90},
            {"Radial180", FillMethod::Radial180},
            {"Radial360", FillMethod::Radial360}};
}

/// Which share of a filled image shows.
struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    /// Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from bottom left.
    /// Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
    int origin = 0;
    float amount = 1;
    bool isClockwise = true;
};

/// Cuts a picture into the quads that cover an area.
struct ImageMesh {
    Rect area;
    Color32 color;
    Rect outerUv{0, 0, 1, 1};
    Rect innerUv{0, 0, 1, 1};  // without the border
    Vector4 border;            // left, bottom, right, top, in the units of `area`
    bool hasCenter = true;

    void AddSimple(VertexBuilder& mesh) const;
    /// Corners keep their size while edges and centre stretch.
    void AddSliced(VertexBuilder& mesh) const;
    /// Corners keep their size while edges and centre repeat every `tileSize`.
    void AddTiled(VertexBuilder& mesh, Vector2 tileSize) const;
    void AddFilled(VertexBuilder& mesh, const ImageFill& fill) const;
};

}  // namespace engine
