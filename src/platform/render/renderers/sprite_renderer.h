/*
 * Declares a renderer that draws one coloured rectangle with the transparent shader.
 */
#pragma once

#include "platform/render/renderers/renderer.h"
#include "platform/render/textures/sprite.h"

namespace engine {

/// Shows a sprite in its object's XY plane.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Bounds GetBounds() const override;

    Ref<Sprite> sprite;
    Color color = Color::White();

private:
    void Draw(DrawQueue& queue, DrawCall call) override;
    std::string_view DefaultShader() const override { return ShaderNames::kTransparent; }

    // Kept between draws; each draw that has a sprite with a texture clears and refills it.
    Geometry m_Quad;
};

}  // namespace engine
