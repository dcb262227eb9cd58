/*
 * Draws a hexagon whose corners are pulled towards the centre by one ratio per spoke. `Draw`
 * stores the ratios and marks the graphic dirty, and `FillMesh` uses them when the mesh is next
 * built.
 */
#include "widgets/graphics/hexagram_mesh.h"

namespace {

const RegisterComponent<HexagramMesh> kHexagramMeshType("HexagramMesh");

constexpr int kBottomSpoke = 4;
constexpr float CenterPivot = 0.5F;
constexpr float kWidthOverHeight = 0.8660254F;
constexpr int VERT_TRIANGLE = 3;

/// The spokes' ends in a full hexagon of height 1, counter-clockwise from 30 degrees.
constexpr float kSide = kWidthOverHeight / 2;
constexpr Vector2 _vertices[] = {{kSide, 0.25F},   {0, 0.5F},  {-kSide, 0.25F},
                                 {-kSide, -0.25F}, {0, -0.5F}, {kSide, -0.25F}};

}  // namespace

void HexagramMesh::Describe(Fields<HexagramMesh>& fields) {
    fields.Include<Image>().Add("_length_edge", &HexagramMesh::_length_edge);
}

void HexagramMesh::Draw(const std::vector<float>& ratios) {
    if (ratios.size() < VERT_NUM) throw Error("a hexagon needs {0} ratios, not {1}", VERT_NUM, ratios.size());
    for (int spoke = 0; spoke < VERT_NUM; ++spoke) {
        // Ratio 0 goes to the bottom spoke and the rest follow clockwise: spoke 3 takes ratio 1,
        // spoke 0 ratio 4. For spoke 5, 4 - 5 is negative, so `VERT_NUM` is added before the
        // remainder is taken.
        _vert_ratios[spoke] = Mathf::Clamp01(ratios[(kBottomSpoke - spoke + VERT_NUM) % VERT_NUM]);
    }
    SetAllDirty();
}

void HexagramMesh::FillMesh(engine::VertexBuilder& mesh) {
    const Rect picture = GetShownSprite() ? GetShownSprite()->GetOuterUV() : Rect();
    for (const int spoke : {3, 2, 1, 0, 5, 4}) {
        const Vector2 end = _vertices[spoke] * _vert_ratios[spoke];
        // Taken from the shortened spoke, so a small ratio crops the picture rather than squeezing
        // it. Spoke 0 at full length gives (1, 0.75).
        const Vector2 _uv(end.x / kWidthOverHeight + CenterPivot, end.y + CenterPivot);
        mesh.AddVertex(Vector3(end * _length_edge), Color32(m_Color),
                       picture.Min() + Vector2::Scale(_uv, picture.Size()));
    }
    // Six corners make four triangles, from (0, 1, 2) to (0, 4, 5), which all share the end of
    // spoke 3.
    for (int fan = 0; fan <= VERT_NUM - VERT_TRIANGLE; ++fan) mesh.AddTriangle(0, fan + 1, fan + 2);
}
