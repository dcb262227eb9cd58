#pragma once

#include "platform/ui/graphics/mesh_effect.h"

namespace engine {

/// Draws a shifted copy of the graphic behind it, in one colour.
class Shadow : public MeshEffect {
public:
    static void Describe(Fields<Shadow>& fields);

    Color GetEffectColor() const { return m_Color; }
    void SetEffectColor(Color color);
    Vector2 GetEffectDistance() const { return m_Distance; }
    void SetEffectDistance(Vector2 distance);
    /// Whether the copy fades with the graphic.
    bool GetUseGraphicAlpha() const { return m_UsesGraphicAlpha; }
    void SetUseGraphicAlpha(bool uses);

    void ModifyMesh(VertexBuilder& mesh) override;

protected:
    void AddCopiesBehind(VertexBuilder& mesh, std::initializer_list<Vector2> offsets) const;

private:
    Color m_Color{0, 0, 0, 0.5F};
    Vector2 m_Distance{1, -1};
    bool m_UsesGraphicAlpha = true;
};

/// A shadow towards all four corners.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexBuilder& mesh) override;
};

}  // namespace engine
