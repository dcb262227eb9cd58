#pragma once

#include <deque>

#include "platform/render/renderers/renderer.h"

namespace engine {

/// Leaves a fading band behind its object. Widths and colours run from the object to the band's oldest end.
class TrailRenderer : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { m_Points.clear(); }
    int GetPositionCount() const { return static_cast<int>(m_Points.size()); }
    Bounds GetBounds() const override;

    float time = 0.5F;  // seconds that a point lasts
    float startWidth = 0.2F;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float minVertexDistance = 0.1F;

private:
    struct Point {
        Vector3 position;
        float age;
    };

    void OnDisabled() override;
    void OnLateFrame() override;
    int StepOrder() const override { return kAfterMovers; }
    void Draw(DrawQueue& queue, DrawCall call) override;
    std::string_view DefaultShader() const override { return ShaderNames::kTransparent; }

    std::deque<Point> m_Points;  // newest first
    Geometry m_Band;
};

}  // namespace engine
