#pragma once

#include "platform/scene/common.h"
#include "platform/ui/graphics/mesh_effect.h"

/// One gradient over the whole mesh, or one over each quad.
enum class GradientMode { Global, Local };
enum class GradientDir { Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft };

EnumNames NamesOf(GradientMode);
EnumNames NamesOf(GradientDir);

/// Multiplies its graphic's colours by a gradient of two. Changes show at the next mesh build.
class Gradient : public engine::MeshEffect {
public:
    static void Describe(Fields<Gradient>& fields);

    void ModifyMesh(engine::VertexBuilder& mesh) override;

    GradientMode gradientMode = GradientMode::Global;
    GradientDir gradientDir = GradientDir::Vertical;  // `Global` turns a diagonal into `Vertical` for good
    bool overwriteAllColor = false;                   // also vertices that rich text or an effect has recoloured
    Color vertex1 = Color::White();
    Color vertex2 = Color::Black();

private:
    void ShadeEachQuad(engine::VertexBuilder& mesh, Color own) const;
    void ShadeWhole(engine::VertexBuilder& mesh, Color own);
};
