#include "platform/scene/common.h"
#include "platform/ui/graphics/image.h"

using namespace engine;

namespace {

constexpr int kMostSegments = 4096;

/// An image drawn as a disc or a ring, from the positive x axis counter-clockwise.
class UICircleImage : public Image {
public:
    static void Describe(Fields<UICircleImage>& fields) {
        fields.Include<Image>()
            .Add("FillPercent", &UICircleImage::FillPercent)
            .Add("Fill", &UICircleImage::Fill)
            .Add("Thickness", &UICircleImage::Thickness)
            .Add("Segements", &UICircleImage::Segements);
    }

private:
    void FillMesh(VertexBuilder& mesh) override {
        _rect = rectTransform().GetRect();
        if (Segements < 1 || Segements > kMostSegments || _rect.width <= 0 || _rect.height <= 0) return;
        const int spokes = Mathf::CeilToInt(Mathf::Clamp01(FillPercent) * Segements);
        // Only the whole circle joins its last spoke to the first.
        const int segments = FillPercent == 1 ? spokes : spokes - 1;
        const float radius = std::min(_rect.width, _rect.height) / 2;
        Fill ? AddDisc(mesh, spokes, segments, radius) : AddRing(mesh, spokes, segments, radius);
    }

    void AddDisc(VertexBuilder& mesh, int spokes, int segments, float radius) const {
        _AddVert(mesh, 0, 0);
        for (int spoke = 0; spoke < spokes; ++spoke) _AddVert(mesh, spoke, radius);
        for (int segment = 0; segment < segments; ++segment)
            mesh.AddTriangle(segment + 1, 0, (segment + 1) % spokes + 1);
    }

    void AddRing(VertexBuilder& mesh, int spokes, int segments, float radius) const {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            _AddVert(mesh, spoke, radius - Mathf::Clamp(Thickness, 0.0F, _rect.width / 2));
            _AddVert(mesh, spoke, radius);
        }
        for (int segment = 0; segment < segments; ++segment) {
            const int inner = 2 * segment;
            const int nextInner = 2 * ((segment + 1) % spokes);
            mesh.AddTriangle(inner + 1, inner, nextInner + 1);
            mesh.AddTriangle(inner, nextInner, nextInner + 1);
        }
    }

    void _AddVert(VertexBuilder& mesh, int spoke, float distance) const {
        const float angle = 2 * Mathf::kPi * spoke / Segements;
        const Vector2 onSpoke = _rect.Center() + Vector2(std::cos(angle), std::sin(angle)) * distance;
        const Vector2 point = Vector2::Max(_rect.Min(), Vector2::Min(onSpoke, _rect.Max()));
        const Vector2 across((point.x - _rect.x) / _rect.width, (point.y - _rect.y) / _rect.height);
        const Rect uv = GetShownSprite() ? GetShownSprite()->GetOuterUV() : Rect();
        mesh.AddVertex(Vector3(point), Color32(m_Color), uv.Min() + Vector2::Scale(across, uv.Size()));
    }

    float FillPercent = 1;
    bool Fill = true;  // otherwise a ring
    float Thickness = 5;
    int Segements = 20;
    Rect _rect;
};

const RegisterComponent<UICircleImage> kCircleImageType("UICircleImage");

}  // namespace
