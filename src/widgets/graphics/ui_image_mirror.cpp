#include "platform/scene/common.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mesh_effect.h"

using namespace engine;

namespace {

enum class MirrorDir { Horizontal, Vertical, Quater };

EnumNames NamesOf(MirrorDir) {
    return {{"Horizontal", MirrorDir::Horizontal}, {"Vertical", MirrorDir::Vertical}, {"Quater", MirrorDir::Quater}};
}

constexpr int AxisX = 0;
constexpr int AxisY = 1;
constexpr int VERT_QUAD = 4;

/// Draws a simple image's sprite into one half or one quarter of the rectangle, and mirrors it into the rest.
class UIImageMirror : public MeshEffect {
public:
    static void Describe(Fields<UIImageMirror>& fields) {
        fields.Add("_direction", &UIImageMirror::_direction).Method("SetNativeSize", &UIImageMirror::SetNativeSize);
    }

    void SetNativeSize() {
        const Ref<Image> image = GetComponent<Image>();
        if (!image || !image->GetSprite()) return;
        const Vector2 size = image->GetSprite()->GetRect().Size() / image->GetPixelsPerUnit();
        rectTransform().SetAnchorMax(rectTransform().GetAnchorMin());
        rectTransform().SetSizeDelta({size.x * (Mirrors(AxisX) ? 2 : 1), size.y * (Mirrors(AxisY) ? 2 : 1)});
        SetVerticesDirty();
    }

private:
    bool Mirrors(int axis) const { return _direction != (axis == AxisX ? MirrorDir::Vertical : MirrorDir::Horizontal); }

    void ModifyMesh(VertexBuilder& mesh) override {
        const Ref<Image> image = GetComponent<Image>();
        if (!image || image->GetImageType() != ImageType::Simple || mesh.GetVertexCount() != VERT_QUAD) return;
        const Rect area = image->GetPixelAdjustedRect();
        for (UiVertex& vertex : mesh.Vertices()) {
            for (const int axis : {AxisX, AxisY}) {
                if (Mirrors(axis)) vertex.position[axis] = (vertex.position[axis] + area.Min()[axis]) / 2;
            }
        }
        AddMirrored(mesh, area.Center());
    }

    /// The quad runs 0 bottom left, 1 top left, 2 top right, 3 bottom right; its inner corners are shared.
    void AddMirrored(VertexBuilder& mesh, Vector2 center) const {
        const auto addQuad = [&](int a, int b, int c, int d) {
            mesh.AddTriangle(a, b, c);
            mesh.AddTriangle(a, c, d);
        };
        if (Mirrors(AxisX)) {
            const int bottom = AddMirrorVert(mesh, 0, AxisX, center);
            addQuad(2, AddMirrorVert(mesh, 1, AxisX, center), bottom, 3);
        }
        if (!Mirrors(AxisY)) return;
        const int topLeft = AddMirrorVert(mesh, 0, AxisY, center);
        const int top = AddMirrorVert(mesh, 3, AxisY, center);
        addQuad(2, 1, topLeft, top);
        if (Mirrors(AxisX)) addQuad(2, top, AddMirrorVert(mesh, VERT_QUAD, AxisY, center), VERT_QUAD + 1);
    }

    /// Returns the new vertex's index.
    static int AddMirrorVert(VertexBuilder& mesh, int source, int axis, Vector2 center) {
        UiVertex uiVertex = mesh.GetVertex(source);
        uiVertex.position[axis] = 2 * center[axis] - uiVertex.position[axis];
        mesh.AddVertex(uiVertex);
        return mesh.GetVertexCount() - 1;
    }

    MirrorDir _direction = MirrorDir::Horizontal;
};

const RegisterComponent<UIImageMirror> kImageMirrorType("UIImageMirror");

}  // namespace
