#include "widgets/graphics/hexagram_mesh.h"

namespace {

const RegisterComponent<HexagramMesh> kHexagramMeshType("HexagramMesh");

constexpr int kBottomSpoke = 4;
constexpr float CenterPivot = 0.5F;
constexpr float kWidthOverHeight = 0.8660254F;

}  // namespace

void HexagramMesh::Describe(Fields<HexagramMesh>& fields) {
    fields.Include<Image>().Add("_length_edge", &HexagramMesh::_length_edge);
}

void HexagramMesh::Draw(const std::vector<float>& ratios) {
    if (ratios.size() < VERT_NUM) throw Error("a hexagon needs {0} ratios, not {1}", VERT_NUM, ratios.size());
    for (int spoke = 0; spoke < VERT_NUM; ++spoke) {
        _vert_ratios[spoke] = Mathf::Clamp01(ratios[(kBottomSpoke - spoke + VERT_NUM) % VERT_NUM]);
    }
    SetAllDirty();
}

void HexagramMesh::FillMesh(engine::VertexBuilder& mesh) {
    const Rect picture = GetShownSprite() ? GetShownSprite()->GetOuterUV() : Rect();
    for (const int spoke : {3, 2, 1, 0, 5, 4}) {
        const float angle = (60.0F * spoke + 30) * Mathf::kDeg2Rad;
        const Vector2 end = Vector2(std::cos(angle), std::sin(angle)) * _vert_ratios[spoke] / 2;
        const Vector2 _uv(end.x / kWidthOverHeight + CenterPivot, end.y + CenterPivot);
        mesh.AddVertex(Vector3(end * _length_edge), Color32(m_Color),
                       picture.Min() + Vector2::Scale(_uv, picture.Size()));
    }
    for (int vertex = 1; vertex + 1 < VERT_NUM; ++vertex) mesh.AddTriangle(0, vertex, vertex + 1);
}
