#pragma once

#include "platform/ui/graphics/graphic.h"

/// Catches pointers over its rectangle, and draws nothing.
class NoDrawBlock : public engine::Graphic {
    void FillMesh(engine::VertexBuilder& mesh) override;
};
