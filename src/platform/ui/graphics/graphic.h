#pragma once

#include "platform/base/signal.h"
#include "platform/render/materials/material.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_element.h"
#include "platform/ui/graphics/vertex_builder.h"

namespace engine {

/// Something a canvas draws and pointers hit: by default a rectangle of one colour. A subclass overrides `FillMesh`.
class Graphic : public CanvasElement {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    /// Multiplies the finished mesh without rebuilding it; controls show their state with it.
    Color GetTint() const { return m_Tint; }
    void SetTint(Color tint);
    /// Moves the tint over unscaled time; at once while inactive.
    void CrossFadeColor(Color tint, float seconds);
    void CrossFadeAlpha(float alpha, float seconds) { CrossFadeColor(m_TintGoal.WithAlpha(alpha), seconds); }

    /// The shared default one unless another was set.
    Ref<Material> GetMaterial() const;
    void SetMaterial(Ref<Material> material);
    /// None leaves the material's own.
    virtual Ref<Texture> GetMainTexture() const { return nullptr; }

    bool IsRaycastTarget() const { return m_IsRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_IsRaycastTarget = isTarget; }
    /// Whether the masks above apply.
    bool IsMaskable() const { return m_IsMaskable; }
    void SetMaskable(bool isMaskable);
    /// A clip rectangle of its own, in the root canvas's space, on top of the masks.
    const std::optional<Rect>& GetClipRect() const { return m_ClipRect; }
    void SetClipRect(std::optional<Rect> rect);

    /// These ask for the work at the next canvas update. Enabling a graphic asks for all of it.
    virtual void SetVerticesDirty();
    void SetLayoutDirty();
    /// After a change of `GetMainTexture`.
    void SetMaterialDirty() { Redraw(); }
    void SetAllDirty();
    /// Sizes the rectangle to what is shown, where that has a size of its own.
    virtual void SetNativeSize() {}

    /// As of the last canvas update, after the mesh effects.
    const VertexBuilder& GetMesh() const { return m_Mesh; }
    /// The canvas update calls it.
    void RebuildMesh();

    /// A local point, or the rectangle, moved onto whole screen pixels if the canvas is pixel perfect.
    Vector2 PixelAdjustPoint(Vector2 point) const;
    Rect GetPixelAdjustedRect() const;

    /// Whether a pointer there is inside the rectangle and passes all groups and filters.
    bool Raycast(Vector2 screenPoint, const Ref<Camera>& camera) const;

    void OnFieldsChanged() override { SetAllDirty(); }
    void OnCanvasChanged() override { SetAllDirty(); }

    /// Fires inside `SetVerticesDirty` while the graphic is active.
    Signal<> VerticesDirtied;

protected:
    /// `mesh` comes empty.
    virtual void FillMesh(VertexBuilder& mesh);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnRectChanged() override;

    /// Gives the rectangle that size whatever its parent's.
    void SetFixedSize(Vector2 size);

    Color m_Color = Color::White();
    bool m_IsRaycastTarget = true;

private:
    Routine FadeTint(float seconds);

    Ref<Material> m_Material;
    bool m_IsMaskable = true;
    bool m_IsMeshQueued = false;
    Color m_Tint = Color::White();
    Color m_TintGoal = Color::White();
    RoutineHandle m_Fade;
    std::optional<Rect> m_ClipRect;
    VertexBuilder m_Mesh;
};

}  // namespace engine
