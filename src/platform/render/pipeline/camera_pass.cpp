/*
 * Draws one camera's picture as a fixed series of steps over one view. The constructor fills that
 * view with the matrices, viewport and eye, so the steps agree on them. `Run` collects the sorted
 * draw calls, splits them where the opaque ones end and hands the halves on. Image effects come
 * last because they read the drawn pixels back from the target.
 */
#include "platform/render/pipeline/camera_pass.h"

#include "platform/render/cameras/image_effect.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting/projector.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/meshes/primitives.h"
#include "platform/render/pipeline/enabled_list.h"
#include "platform/render/textures/temporary_texture.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

constexpr std::string_view kDepthTextureName = "_CameraDepthTexture";
constexpr int kDepthBits = 24;
constexpr float kSkyDistance = 0.98F;  // of the far plane's

// Rounds the edges, not the size, so that rects sharing an edge leave no gap. With x 0.4 and width
// 10.2, the right edge 10.6 becomes 11 and the width 11; rounding the width alone would give 10.
PixelRect RoundToPixels(const Rect& rect) {
    const int left = Mathf::RoundToInt(rect.x);
    const int bottom = Mathf::RoundToInt(rect.y);
    return {left, bottom, Mathf::RoundToInt(rect.XMax()) - left, Mathf::RoundToInt(rect.YMax()) - bottom};
}

}  // namespace

CameraPass::CameraPass(const Camera& camera, const Ref<RenderTexture>& target) : m_Camera(camera), m_Target(target) {
    m_View.target = target.Get();
    m_View.viewport = RoundToPixels(camera.GetPixelRect());
    m_View.worldToView = camera.GetWorldToCameraMatrix();
    m_View.worldToClip = camera.GetProjectionMatrix() * m_View.worldToView;
    m_View.eye = camera.transform().GetPosition();
}

void CameraPass::Run() {
    if (m_View.viewport.IsEmpty()) return;
    DrawQueue queue(&m_Camera);
    const std::vector<const DrawQueue::Entry*> entries = queue.Collect();
    // Works because the sort puts opaque entries first. The spans view `entries`, whose pointers
    // lead into `queue`, so both must live through the steps below.
    const auto opaqueEnd = std::ranges::partition_point(entries, &DrawQueue::Entry::IsOpaque);
    const Entries opaque(entries.begin(), opaqueEnd);

    if (m_Camera.depthTextureMode == DepthTextureMode::Depth) DrawDepthTexture(opaque);
    Clear();
    DrawObjects(opaque);
    if (m_Camera.clearFlags == CameraClearFlags::Skybox) DrawSky();
    if (!m_Camera.GetReplacementShader()) DrawProjectors(opaque);
    DrawObjects({opaqueEnd, entries.end()});
    ApplyImageEffects();
}

void CameraPass::DrawDepthTexture(Entries opaque) const {
    struct Borrowed {
        Ref<RenderTexture> texture;
    };
    // The texture is kept after this method returns, because the global shader property names it
    // while later steps draw. It is released when the next depth pass begins.
    Ref<RenderTexture>& texture = Single<Borrowed>().texture;
    RenderTexture::ReleaseTemporary(texture);
    texture = RenderTexture::GetTemporary({m_View.viewport.width, m_View.viewport.height, kDepthBits});
    Shader::Globals().SetTexture(kDepthTextureName, texture);

    View view = m_View;
    view.target = texture.Get();
    // The texture is only as big as the viewport, so drawing starts at its corner, wherever the
    // viewport lies on the target.
    view.viewport = {0, 0, texture->GetWidth(), texture->GetHeight()};
    const Painter painter(view);
    painter.Clear(Color::White());
    const Ref<Shader> shader = Shader::Find(ShaderNames::kDepth);
    for (const DrawQueue::Entry* entry : opaque) painter.Draw(entry->call, shader.Get());
}

void CameraPass::Clear() const {
    if (m_Camera.clearFlags == CameraClearFlags::Nothing) return;
    // Skybox clears the color too, so a camera without a sky material shows its background color.
    const bool keepsColor = m_Camera.clearFlags == CameraClearFlags::Depth;
    Painter(m_View).Clear(keepsColor ? std::nullopt : std::optional(m_Camera.backgroundColor));
}

void CameraPass::DrawObjects(Entries entries) const {
    const Painter painter(m_View);
    const Shader* replacement = m_Camera.GetReplacementShader().Get();
    for (const DrawQueue::Entry* entry : entries) {
        if (!replacement || IsReplaced(*entry->call.material, *replacement)) painter.Draw(entry->call, replacement);
    }
}

bool CameraPass::IsReplaced(const Material& material, const Shader& replacement) const {
    // An empty tag lets every call through. Otherwise the material needs the tag, and the same
    // value if the replacement has one: for "Opaque", a material with "Opaque" passes, and one
    // with "Transparent" or no tag is left out.
    const std::string& tag = m_Camera.GetReplacementTag();
    if (tag.empty()) return true;
    const std::string_view own = material.GetShader() ? material.GetShader()->GetTag(tag) : "";
    const std::string_view wanted = replacement.GetTag(tag);
    return !own.empty() && (wanted.empty() || own == wanted);
}

void CameraPass::DrawSky() const {
    const Ref<Material> sky = Single<RenderSettings>().skybox;
    if (!sky) return;
    const Ref<Mesh> sphere = PrimitiveMesh(PrimitiveType::Sphere);
    // With a far plane at 1000 the scale is 1960, which puts the surface of a sphere of diameter
    // one 980 from the eye, short of the plane.
    const float diameter = 2 * kSkyDistance * m_Camera.farClipPlane;
    MaterialPropertyBlock fromInside;
    fromInside.SetInt("_Cull", static_cast<int>(CullMode::Front));
    fromInside.SetInt("_ZWrite", 0);
    Painter(m_View).Draw({.geometry = &sphere->GetGeometry(),
                          .range = sphere->GetData().AllIndices(),
                          .localToWorld = Matrix4x4::TRS(m_View.eye, {}, Vector3::One() * diameter),
                          .material = sky.Get(),
                          .properties = &fromInside});
}

void CameraPass::DrawProjectors(Entries opaque) const {
    // Takes clip coordinates to texture coordinates: -1 becomes -0.5 + 0.5 = 0, and 1 becomes 1.
    const Matrix4x4 clipToTexture = Matrix4x4::TRS(Vector3::One() / 2, {}, Vector3::One() / 2);
    for (const Projector* projector : EnabledList<Projector>::All()) {
        if (!projector->material) continue;
        const Matrix4x4 worldToClip = projector->GetWorldToClipMatrix();
        // What a projector throws falls on things beyond its far plane too, as a shadow does.
        const Frustum frustum = Frustum(worldToClip).WithoutFarPlane();
        View view = m_View;
        view.worldToProjector = clipToTexture * worldToClip;
        const Painter painter(view);
        for (const DrawQueue::Entry* entry : opaque) {
            if (projector->ignoreLayers.Has(entry->call.layer) || !frustum.Intersects(entry->call.worldBounds))
                continue;
            DrawCall call = entry->call;
            call.material = projector->material.Get();
            // Left in place, these would override the projector's material with the object's own
            // values.
            call.properties = nullptr;
            call.mainTexture = nullptr;
            painter.Draw(call);
        }
    }
}

void CameraPass::ApplyImageEffects() const {
    const auto [x, y, width, height] = m_View.viewport;
    const Rect pixels(x, y, width, height);
    for (const Ref<ImageEffect>& effect : m_Camera.gameObject().GetComponents<ImageEffect>()) {
        if (!effect->IsEnabled()) continue;
        const TemporaryTexture before({width, height});
        const TemporaryTexture after({width, height});
        // Each effect reads the target as the one before left it, so they chain. The source rect
        // is in fractions of the target, cut to 0 to 1 because a camera's rect may reach past the
        // edges.
        Graphics::DrawTexture(m_Target, m_Camera.rect.Intersection({0, 0, 1, 1}), before.Get(), {{}, pixels.Size()});
        effect->Apply(before.Get(), after.Get());
        Graphics::DrawTexture(after.Get(), {0, 0, 1, 1}, m_Target, pixels);
    }
}

}  // namespace engine
