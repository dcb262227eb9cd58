#include "widgets/graphics/no_draw_block.h"

#include "platform/scene/component_type.h"

namespace {

const engine::RegisterComponent<NoDrawBlock> kNoDrawBlockType("NoDrawBlock");

}  // namespace

void NoDrawBlock::FillMesh(engine::VertexBuilder& mesh) {
    mesh.Clear();
}
