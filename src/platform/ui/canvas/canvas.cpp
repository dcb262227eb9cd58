/*
 * Fits a root canvas to the screen or in front of its camera, and answers for nested canvases from
 * their root. Place is the centre: it takes the scale from an enabled CanvasScaler, then sizes and
 * moves the transform, or gives it back its own placement when the canvas is nested or in the
 * world. Enabling adds the canvas to CanvasStack and places it; OnFieldsChanged invalidates the
 * stack, places the canvas again and notifies the components below.
 */
#include "platform/ui/canvas/canvas.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/render/renderers/sorting_layers.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/canvas/canvas_update.h"

namespace engine {
namespace {

const RegisterComponent<Canvas> kCanvasType("Canvas");

constexpr float kLeastScale = 0.0001F;

// Zero, negative, infinite and NaN input all become 0.0001, which matters because Fit divides by
// the scale factor.
float Positive(float value) {
    return std::isfinite(value) && value > kLeastScale ? value : kLeastScale;
}

/// Setting the same pose again would have every graphic gathered anew.
void MoveIfElsewhere(Transform& transform, Vector3 position, Quaternion rotation) {
    constexpr float kRelativeTolerance = 1e-6F;
    // Grows with the distance from the origin, as floats get coarser there: 0.000001 up to a
    // magnitude of 1, but 0.001 at 1000.
    const float tolerance = kRelativeTolerance * std::max(1.0F, position.Magnitude());
    if (Vector3::Distance(transform.GetPosition(), position) > tolerance) transform.SetPosition(position);

    // Compares two axes instead of the quaternions, because q and -q are the same rotation.
    const bool isTurned = !Vector3::Approximately(transform.GetForward(), rotation * Vector3::Forward()) ||
                          !Vector3::Approximately(transform.GetUp(), rotation * Vector3::Up());
    if (isTurned) transform.SetRotation(rotation);
}

}  // namespace

EnumNames NamesOf(RenderMode) {
    using enum RenderMode;
    return {{"ScreenSpaceOverlay", ScreenSpaceOverlay},
            {"ScreenSpaceCamera", ScreenSpaceCamera},
            {"WorldSpace", WorldSpace}};
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::m_RenderMode)
        .Add("worldCamera", &Canvas::m_WorldCamera)
        .Add("planeDistance", &Canvas::m_PlaneDistance)
        .Add("pixelPerfect", &Canvas::m_IsPixelPerfect)
        .Add("overrideSorting", &Canvas::m_OverrideSorting)
        .Add("sortingOrder", &Canvas::m_SortingOrder)
        .Add("sortingLayerName", &Canvas::m_SortingLayer);
}

Canvas::Canvas() : m_Batcher(std::make_unique<CanvasBatcher>(*this)) {}

// Defined here because unique_ptr needs the complete CanvasBatcher to delete it, and the header
// only declares that class.
Canvas::~Canvas() = default;

Canvas* Canvas::Above(const Transform& transform) {
    return transform.gameObject().GetComponentInParent<Canvas>(Inactive::Include).Get();
}

void Canvas::ForceUpdateCanvases() {
    Single<CanvasUpdate>().Run();
}

Canvas* Canvas::GetParentCanvas() const {
    const Ref<Transform> parent = transform().GetParent();
    return parent ? Above(*parent) : nullptr;
}

Canvas& Canvas::GetRootCanvas() const {
    const Canvas* parent = GetParentCanvas();
    return parent ? parent->GetRootCanvas() : const_cast<Canvas&>(*this);
}

// Walks up until a canvas overrides sorting or has no parent: with C inside B inside root A, and B
// overriding, both C and B give B.
Canvas& Canvas::GetSortingCanvas() const {
    const Canvas* parent = m_OverrideSorting ? nullptr : GetParentCanvas();
    return parent ? parent->GetSortingCanvas() : const_cast<Canvas&>(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (Change(m_RenderMode, mode)) OnFieldsChanged();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    m_WorldCamera = camera;
    Place();
}

void Canvas::SetPlaneDistance(float distance) {
    // Stored on this canvas even when it is nested, though the getter reads the root's value, so
    // it counts only once this canvas is a root.
    m_PlaneDistance = Positive(distance);
    Place();
}

bool Canvas::IsOverlay() const {
    const Canvas& root = GetRootCanvas();
    if (root.m_RenderMode == RenderMode::ScreenSpaceCamera) return !root.m_WorldCamera;
    return root.m_RenderMode != RenderMode::WorldSpace;
}

Ref<Camera> Canvas::GetEventCamera() const {
    if (IsOverlay()) return nullptr;
    const Ref<Camera> camera = GetWorldCamera();
    return camera ? camera : Camera::Main();
}

void Canvas::SetScaleFactor(float factor) {
    // Leaves out Place, which calls this itself.
    if (Change(m_ScaleFactor, Positive(factor))) NotifySubtree(gameObject(), &UiComponent::OnCanvasChanged);
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    if (Change(m_ReferencePixelsPerUnit, Positive(pixels))) NotifySubtree(gameObject(), &UiComponent::OnCanvasChanged);
}

bool Canvas::IsPixelPerfect() const {
    const Canvas& root = GetRootCanvas();
    return root.m_IsPixelPerfect && root.m_RenderMode != RenderMode::WorldSpace;
}

void Canvas::SetPixelPerfect(bool isPixelPerfect) {
    if (Change(m_IsPixelPerfect, isPixelPerfect)) OnFieldsChanged();
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (Change(m_OverrideSorting, overrides)) CanvasStack::Invalidate();
}

int Canvas::GetSortingLayerValue() const {
    return SortingLayers::ValueOf(GetSortingCanvas().m_SortingLayer);
}

std::string Canvas::GetSortingLayerName() const {
    return SortingLayers::NameOf(GetSortingLayerValue());
}

Vector3 Canvas::GetSortingPosition() const {
    const bool isInWorld = GetRenderMode() == RenderMode::WorldSpace;
    return (isInWorld ? GetSortingCanvas() : GetRootCanvas()).transform().GetPosition();
}

void Canvas::Place() {
    if (!IsActiveAndEnabled()) return;
    if (!IsRootCanvas()) return RestoreOwnPlacement();

    const CanvasScaler* scaler = FindEnabled<CanvasScaler>(gameObject());
    if (scaler) SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit);
    if (m_RenderMode == RenderMode::WorldSpace) {
        if (scaler) SetScaleFactor(scaler->dynamicPixelsPerUnit);
        return RestoreOwnPlacement();
    }

    // IsOverlay is also true in camera mode without a camera, so m_WorldCamera is set wherever it
    // is used from here on.
    const Vector2 pixels = (IsOverlay() ? Screen::GetRect() : m_WorldCamera->GetPixelRect()).Size();
    // A view without height would make the camera branch divide by zero. The negated test also
    // catches NaN.
    if (!(pixels.x > 0 && pixels.y > 0)) return;
    if (scaler) SetScaleFactor(scaler->ScaleFor(pixels));
    if (IsOverlay()) {
        Fit(pixels, 1);
        // Fit has centred the pivot, so a screen of 1920 by 1080 puts it at (960, 540).
        MoveIfElsewhere(transform(), Vector3(pixels / 2), {});
        return;
    }

    Camera& camera = *m_WorldCamera;
    const float slope = std::tan(camera.fieldOfView / 2 * Mathf::kDeg2Rad);
    const float halfHeight = camera.orthographic ? camera.orthographicSize : slope * m_PlaneDistance;
    // World units per pixel at the canvas plane: an orthographic size of 5 over 1000 pixels gives
    // 10 / 1000 = 0.01.
    Fit(pixels, 2 * halfHeight / pixels.y);
    PlaceBefore(camera);
}

void Canvas::Fit(Vector2 pixels, float unitsPerPixel) {
    RectTransform& rect = rectTransform();
    // Only the first fit saves, since a later one would store fitted values as the canvas's own.
    if (!m_OwnPlacement) {
        m_OwnPlacement = {rect.GetPivot(), rect.GetSizeDelta(), rect.GetAnchoredPosition3D(), rect.GetLocalScale()};
    }
    const Vector3 scale = Vector3::One() * (unitsPerPixel * m_ScaleFactor);
    if (rect.GetLocalScale() != scale) rect.SetLocalScale(scale);
    rect.SetPivot({0.5F, 0.5F});
    // The scale factor cancels out: at 2, a width of 1920 pixels becomes 960 canvas units, each
    // scaled by 2.
    for (const int axis : {0, 1}) rect.SetSizeWithCurrentAnchors(axis, pixels[axis] / m_ScaleFactor);
}

void Canvas::PlaceBefore(Camera& camera) {
    Transform& eye = camera.transform();
    Transform& own = transform();
    if (eye.IsChildOf(own)) {
        // Following a camera that it carries would push the canvas on for ever, so the camera is placed instead.
        if (&eye != &own)
            MoveIfElsewhere(eye, own.GetPosition() - own.GetForward() * m_PlaneDistance, own.GetRotation());
        return;
    }
    MoveIfElsewhere(own, eye.GetPosition() + eye.GetForward() * m_PlaneDistance, eye.GetRotation());
}

void Canvas::RestoreOwnPlacement() {
    // Emptied as it is read, so a repeated call does nothing and the next Fit saves afresh.
    const std::optional<Placement> placement = std::exchange(m_OwnPlacement, std::nullopt);
    if (!placement) return;
    RectTransform& rect = rectTransform();
    rect.SetPivot(placement->pivot);
    rect.SetSizeDelta(placement->sizeDelta);
    rect.SetAnchoredPosition3D(placement->position);
    rect.SetLocalScale(placement->scale);
}

void Canvas::OnFieldsChanged() {
    if (!IsActiveAndEnabled()) return;
    CanvasStack::Invalidate();
    // Comes before the notice, so that the components below read the new scale.
    Place();
    NotifySubtree(gameObject(), &UiComponent::OnCanvasChanged);
}

void Canvas::OnEnabled() {
    Single<CanvasUpdate>();
    Single<CanvasStack>().Add(*this);
    OnFieldsChanged();
}

void Canvas::OnDisabled() {
    Single<CanvasStack>().Remove(*this);
    // The saved placement stays, so that enabling again does not take the fitted values for the
    // canvas's own.
    m_Batcher->SetItems({});
}

void Canvas::OnParentChanged() {
    CanvasStack::Invalidate();
    m_Batcher->Invalidate();
    // A canvas that has become a root is not fitted here but by the next Place.
    if (!IsRootCanvas()) RestoreOwnPlacement();
}

}  // namespace engine
