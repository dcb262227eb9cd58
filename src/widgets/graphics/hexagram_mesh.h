#pragma once

#include "platform/scene/common.h"
#include "platform/ui/graphics/image.h"

/// An image drawn as a six-axis radar chart.
class HexagramMesh : public engine::Image {
public:
    static void Describe(Fields<HexagramMesh>& fields);

    /// The height of the full hexagon. It shows at the next `Draw`.
    void ModifySize(float edge) { _length_edge = edge; }
    /// The spokes' lengths from 0 to 1, clockwise from the bottom. Throws with fewer than six.
    void Draw(const std::vector<float>& ratios);

private:
    static constexpr int VERT_NUM = 6;

    void FillMesh(engine::VertexBuilder& mesh) override;

    float _length_edge = 245;
    std::array<float, VERT_NUM> _vert_ratios = {1, 1, 1, 1, 1, 1};  // counter-clockwise from 30 degrees
};
