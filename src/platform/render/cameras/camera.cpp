/*
 * Converts points between the world, the viewport and the screen, and works out the viewport's
 * size, aspect and matrices. The viewport is the middle step: a world point is turned into the
 * camera's axes, scaled to 0 to 1 and then to pixels, and the way back undoes this in reverse.
 * Results are computed from the current settings and transform at each call, so no cached value
 * can go stale. Enabled cameras join a list that `Main` and `All` read.
 */
#include "platform/render/cameras/camera.h"

#include "platform/render/pipeline/enabled_list.h"
#include "platform/render/pipeline/frame_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<Camera> kCameraType("Camera");

constexpr Vector2 kViewportCenter(0.5F, 0.5F);

/// 0 on an axis whose divisor is 0.
Vector2 Divide(Vector2 a, Vector2 b) {
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y};
}

}  // namespace

EnumNames NamesOf(CameraClearFlags) {
    using enum CameraClearFlags;
    return {{"Skybox", Skybox}, {"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}};
}

EnumNames NamesOf(DepthTextureMode) {
    return {{"None", DepthTextureMode::None}, {"Depth", DepthTextureMode::Depth}};
}

void Camera::Describe(Fields<Camera>& fields) {
    DescribeLens(fields);
    fields.Add("clearFlags", &Camera::clearFlags)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("depth", &Camera::depth)
        .Add("rect", &Camera::rect)
        .Add("targetTexture", &Camera::targetTexture)
        .Add("allowMSAA", &Camera::allowMSAA)
        .Add("depthTextureMode", &Camera::depthTextureMode);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : EnabledList<Camera>::All()) {
        if (camera->gameObject().GetTag() == kMainTag) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Camera*> cameras = EnabledList<Camera>::All();
    // This sorts a copy, so the list of enabled cameras keeps its own order, and cameras of equal
    // depth stay in that order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return {cameras.begin(), cameras.end()};
}

void Camera::OnEnabled() {
    EnabledList<Camera>::Join(this);
}

void Camera::OnDisabled() {
    EnabledList<Camera>::Leave(this);
}

void Camera::CopyFrom(const Camera& other) {
    // Assigns the settings part alone: the replacement shader and its tag stay as they were, as
    // does whether this camera is enabled.
    static_cast<CameraSettings&>(*this) = other;
    m_Aspect = other.m_Aspect;
    transform().SetPosition(other.transform().GetPosition());
    transform().SetRotation(other.transform().GetRotation());
}

void Camera::Render() {
    Single<FrameRenderer>().DrawOneCamera(this);
}

void Camera::SetReplacementShader(Ref<Shader> shader, std::string tag) {
    m_ReplacementShader = shader;
    m_ReplacementTag = std::move(tag);
}

Vector2 Camera::TargetSize() const {
    return targetTexture ? Vector2(targetTexture->GetWidth(), targetTexture->GetHeight()) : Screen::GetRect().Size();
}

Rect Camera::GetPixelRect() const {
    // Only the part of `rect` on the target counts: x -0.5 with width 1 becomes x 0 with width
    // 0.5, which is 400 pixels on a target 800 wide.
    const Rect visible = rect.Intersection({0, 0, 1, 1});
    return {Vector2::Scale(visible.Min(), TargetSize()), Vector2::Scale(visible.Size(), TargetSize())};
}

void Camera::SetPixelRect(Rect pixels) {
    // Kept as fractions of the target's present size, so the pixel size changes along with the
    // target. Parts outside the target are stored too, and cut off when the rectangle is read.
    rect = {Divide(pixels.Min(), TargetSize()), Divide(pixels.Size(), TargetSize())};
}

int Camera::GetPixelWidth() const {
    return Mathf::RoundToInt(GetPixelRect().width);
}

int Camera::GetPixelHeight() const {
    return Mathf::RoundToInt(GetPixelRect().height);
}

float Camera::GetAspect() const {
    // An aspect of 0 or less counts as not set. A viewport without height gives 1, which avoids a
    // division by 0.
    if (m_Aspect > 0) return m_Aspect;
    const Rect pixels = GetPixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    return Projection(GetAspect());
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    return ViewMatrixOf(transform());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Subtracting the position and turning a direction keeps the object's scale out of the result.
    const Vector3 local = transform().InverseTransformDirection(world - transform().GetPosition());
    // With a 90 degree view and aspect 1, a local point (5, 0, 10) has a half extent of 10, so x
    // is 0.5 + 5 / 20 = 0.75. In perspective the extent is 0 at z 0, where `Divide` yields the
    // centre, and negative behind the camera, which mirrors the point.
    return Vector3(kViewportCenter + Divide(local.XY(), HalfExtentAt(local.z, GetAspect()) * 2), local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The inverse of `WorldToViewportPoint`, with z choosing the depth. In perspective, z 0 gives
    // the camera's own position whatever x and y are.
    const Vector2 local = Vector2::Scale(viewport.XY() - kViewportCenter, HalfExtentAt(viewport.z, GetAspect()) * 2);
    return transform().GetPosition() + transform().TransformDirection(Vector3(local, viewport.z));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = GetPixelRect();
    return Vector3(Divide(screen.XY() - pixels.Min(), pixels.Size()), screen.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = GetPixelRect();
    return Vector3(pixels.Min() + Vector2::Scale(viewport.XY(), pixels.Size()), viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // In perspective the half extent at distance 1 is the slope of the view's edge, so (slope, 1)
    // points through the viewport point. Orthographic rays are parallel and differ only in where
    // they start.
    const Vector2 slope = Vector2::Scale(viewport - kViewportCenter, HalfExtentAt(1, GetAspect()) * 2);
    const Vector3 direction = orthographic ? Vector3::Forward() : Vector3(slope, 1);
    return {ViewportToWorldPoint(Vector3(viewport, nearClipPlane)), transform().TransformDirection(direction)};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(screen)).XY());
}

}  // namespace engine
