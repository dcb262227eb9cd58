/*
 * Rewrites a filled mesh so that shifted, recoloured copies come before the original. Both effects
 * share one routine and differ in the offsets they pass, and changed settings mark the graphic's
 * vertices dirty.
 */
#include "platform/ui/graphics/shadow.h"

namespace engine {
namespace {

const RegisterComponent<Shadow> kShadowType("Shadow");
const RegisterComponent<Outline> kOutlineType("Outline");

}  // namespace

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("effectColor", &Shadow::m_Color)
        .Add("effectDistance", &Shadow::m_Distance)
        .Add("useGraphicAlpha", &Shadow::m_UsesGraphicAlpha);
}

void Shadow::SetEffectColor(Color color) {
    if (Change(m_Color, color)) SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (Change(m_Distance, distance)) SetVerticesDirty();
}

void Shadow::SetUseGraphicAlpha(bool uses) {
    if (Change(m_UsesGraphicAlpha, uses)) SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexBuilder& mesh) {
    AddCopiesBehind(mesh, {m_Distance});
}

void Shadow::AddCopiesBehind(VertexBuilder& mesh, std::initializer_list<Vector2> offsets) const {
    // The copy is needed because the mesh is emptied and then filled from it several times.
    const VertexBuilder original = mesh;
    mesh.Clear();
    for (const Vector2 offset : offsets) {
        for (UiVertex& vertex : mesh.Append(original)) {
            // Alphas multiply: an effect alpha of 0.5 on a vertex of alpha 0.5 gives about 0.25.
            const float alpha = m_UsesGraphicAlpha ? m_Color.a * vertex.color.ToColor().a : m_Color.a;
            vertex.color = Color32(m_Color.WithAlpha(alpha));
            vertex.position += Vector3(offset);
        }
    }
    // Comes last so that its triangles draw over the copies.
    mesh.Append(original);
}

void Outline::ModifyMesh(VertexBuilder& mesh) {
    const auto [x, y] = GetEffectDistance();
    // Four copies plus the original make five times the vertices.
    AddCopiesBehind(mesh, {{x, y}, {x, -y}, {-x, y}, {-x, -y}});
}

}  // namespace engine
