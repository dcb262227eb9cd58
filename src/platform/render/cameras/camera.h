#pragma once

#include "platform/render/cameras/lens.h"
#include "platform/render/materials/shader.h"
#include "platform/render/textures/render_texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };
enum class DepthTextureMode { None, Depth };

EnumNames NamesOf(CameraClearFlags);
EnumNames NamesOf(DepthTextureMode);

/// What a camera shows and where; `Camera::CopyFrom` copies all of it.
struct CameraSettings : Lens {
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;  // the background colour where there is no sky
    Color backgroundColor = {0.2F, 0.3F, 0.45F, 0};
    LayerMask cullingMask = LayerMask::Everything();
    float depth = 0;                   // cameras of greater depth draw later
    Rect rect = {0, 0, 1, 1};          // the viewport, across the target
    Ref<RenderTexture> targetTexture;  // none: the screen
    bool allowMSAA = true;
    /// `Depth` publishes the camera's depth, 0 near to 1 far, as the global texture "_CameraDepthTexture".
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
};

/// Draws what lies along its object's +Z axis. The object's scale has no effect. Screen points are pixels of the
/// target and viewport points run from 0 to 1, both from the bottom left; their z is the distance ahead of the camera.
class Camera : public Component, public CameraSettings {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera on an active object with the main tag; may be none.
    static Ref<Camera> Main();
    /// The enabled ones, by depth.
    static std::vector<Ref<Camera>> All();

    /// Takes the other's settings, place and rotation.
    void CopyFrom(const Camera& other);
    /// Draws now, enabled or not.
    void Render();

    /// Draws every object with `shader` and its own material's values. With a `tag`, only the objects whose shader
    /// has that tag are drawn, and only those of the same value if `shader` has it too.
    void SetReplacementShader(Ref<Shader> shader, std::string tag);
    void ResetReplacementShader() { SetReplacementShader({}, ""); }
    Ref<Shader> GetReplacementShader() const { return m_ReplacementShader; }
    const std::string& GetReplacementTag() const { return m_ReplacementTag; }

    Rect GetPixelRect() const;
    void SetPixelRect(Rect pixels);
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    /// Width over height: the viewport's, unless one was set.
    float GetAspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0; }

    /// In the convention of `Matrix4x4::Perspective`, which is also the device's.
    Matrix4x4 GetProjectionMatrix() const;
    Matrix4x4 GetWorldToCameraMatrix() const;

    /// A point behind the camera comes out mirrored, with a negative z.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// These start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vector2 TargetSize() const;

    float m_Aspect = 0;
    Ref<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
};

}  // namespace engine
