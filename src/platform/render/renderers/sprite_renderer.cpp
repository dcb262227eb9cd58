/*
 * Draws the sprite as one rectangle, rebuilt at each draw from the sprite's current state, and
 * takes its bounds from that same local rectangle.
 */
#include "platform/render/renderers/sprite_renderer.h"

#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<SpriteRenderer> kSpriteRendererType("SpriteRenderer");

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<Renderer>().Add("sprite", &SpriteRenderer::sprite).Add("color", &SpriteRenderer::color);
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect area = sprite ? sprite->GetLocalRect() : Rect();
    return Bounds(Vector3(area.Center()), Vector3(area.Size())).Transformed(transform().LocalToWorldMatrix());
}

void SpriteRenderer::Draw(DrawQueue& queue, DrawCall call) {
    if (!sprite || !sprite->GetTexture()) return;
    // The geometry outlives the draw, so without clearing it the rectangles of earlier draws would
    // pile up.
    m_Quad.Edit().Clear();
    m_Quad.Edit().AddRect(sprite->GetLocalRect(), sprite->GetOuterUV(), Color32(color));
    call.mainTexture = sprite->GetTexture().Get();
    Submit(queue, call, m_Quad);
}

}  // namespace engine
