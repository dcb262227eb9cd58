/*
 * Gathers settings and casters and turns them into one shadow texture that a projector throws on
 * the scene. Most calls just store state and mark the texture dirty; the next late frame with a
 * live caster makes it, fits the camera round the casters and copies the lens to the projector.
 * Camera and projector start switched off, go on in MakeTexture and off again in DropTexture. What
 * was changed on the models is kept in lists, so that ReleaseCasters can undo it.
 */
#include "world/rendering/shadow_projector_module.h"

#include "platform/assets/resources.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/engine.h"
#include "services/my_component_ctrl.h"
#include "world/rendering/shadow_utils.h"
#include "world/scenes/scene_scheduler_native.h"

using namespace engine;

namespace {

const RegisterComponent<ShadowProjectorModule> kShadowProjectorModuleType("ShadowProjectorModule");

constexpr const char* m_DefaultLightNodeName = "Directional_cha";
constexpr const char* m_ShadowMaskString = "ShadowCaster";
constexpr const char* kTextureValue = "_ShadowTex";
constexpr int kLargestTexture = 4096;

/// After everything that moves a caster in a late step.
constexpr int kStepOrder = 1000;

}  // namespace

Ref<ShadowProjectorModule> ShadowProjectorModule::m_instance;
const ClassState ShadowProjectorModule::kClassState(m_instance);

void ShadowProjectorModule::Describe(Fields<ShadowProjectorModule>& fields) {
    fields.Add("m_LightObject", &ShadowProjectorModule::m_LightObject)
        .Add("shadowReplaceShader", &ShadowProjectorModule::shadowReplaceShader)
        .Add("boundsOffset", &ShadowProjectorModule::boundsOffset);
}

int ShadowProjectorModule::StepOrder() const {
    return kStepOrder;
}

Ref<ShadowProjectorModule> ShadowProjectorModule::GetInstance() {
    if (m_instance) return m_instance;
    if (const Ref<GameObject> own = GameObject::Find("ShadowProjectorMgr")) {
        // If the object lacks the component, m_instance stays empty and the next call searches
        // again. Callers therefore test the result.
        m_instance = own->GetComponent<ShadowProjectorModule>();
    } else {
        m_instance =
            MyComponentCtrl::Attach<ShadowProjectorModule>("ShadowProjectorModule", true, nullptr, false, true);
    }
    return m_instance;
}

void ShadowProjectorModule::OnFirstFrame() {
    SetUpProjector();
    SetUpLightCamera();
    // A light given through SetProperty or SetLightObject before the first frame is kept; the
    // search by name is the fallback.
    if (!m_LightObject) m_LightObject = SceneSchedulerNative::Find(m_DefaultLightNodeName);
    FollowLight();
}

void ShadowProjectorModule::SetUpProjector() {
    m_projector = gameObject().GetOrAddComponent<Projector>();
    m_projector->SetEnabled(false);
    m_projector->orthographic = true;
    // This mask names the layers to skip, so the complement leaves just these two to receive the
    // shadow.
    m_projector->ignoreLayers = ~LayerMask::GetMask({"ShadowReceive", "NearWater"});
    if (!m_projector->material) m_projector->material = Resources::Load<Material>("Material/ShadowProjector");
}

void ShadowProjectorModule::SetUpLightCamera() {
    if (!shadowReplaceShader) shadowReplaceShader = Shader::Find("OrvoEffects/ShadowReplace");
    m_lightCamera = gameObject().GetOrAddComponent<Camera>();
    m_lightCamera->SetEnabled(false);
    m_lightCamera->cullingMask = LayerMask::GetMask({m_ShadowMaskString});
    m_lightCamera->clearFlags = CameraClearFlags::SolidColor;
    // Texels that no caster covers stay at zero.
    m_lightCamera->backgroundColor = Color::Clear();
    m_lightCamera->allowMSAA = false;
    m_lightCamera->SetReplacementShader(shadowReplaceShader, "RenderType");
}

void ShadowProjectorModule::FollowLight() {
    if (m_LightObject) transform().SetRotation(m_LightObject->transform().GetRotation());
}

// Stores the values and leaves the work to the next late frame, so several changes within one
// frame cost one new texture. Sizes are clamped to a valid range: 0 becomes 1, and 8192 becomes
// 4096.
void ShadowProjectorModule::SetProperty(const Ref<GameObject>& lightObj, int width, int height, float bulerWidth,
                                        float factor, const Ref<ShadowProjector>& nowConfig) {
    const Ref<ShadowProjectorModule> module = GetInstance();
    if (!module) return;
    module->m_LightObject = lightObj;
    module->m_TextureWidth = std::clamp(width, 1, kLargestTexture);
    module->m_TextureHeight = std::clamp(height, 1, kLargestTexture);
    module->m_bulerWidth = bulerWidth;
    module->m_ShadowFactor = factor;
    module->m_nowConfig = nowConfig;
    module->SetTexturePropertyDirty();
}

void ShadowProjectorModule::SetLightObject(const Ref<GameObject>& kLightObj) {
    const Ref<ShadowProjectorModule> module = GetInstance();
    if (!module) return;
    module->m_LightObject = kLightObj;
    // Turns the camera at once, since a new light direction needs no new texture.
    module->FollowLight();
}

bool ShadowProjectorModule::AddShadowCasterList(const Ref<GameObject>& kRoot, bool bIsHideOldShadow, bool) {
    const Ref<ShadowProjectorModule> module = GetInstance();
    if (module) module->SetShadowCasterList(kRoot, bIsHideOldShadow);
    // The result tells whether there is a module, not whether something was added: a null root
    // also gives true.
    return static_cast<bool>(module);
}

void ShadowProjectorModule::SetShadowCasterList(const Ref<GameObject>& kRoot, bool bIsHideOldShadow) {
    if (!kRoot) return;
    m_ObjectChangeLayerList.push_back(kRoot);
    // The light camera's culling mask holds this one layer, so without the move the model would
    // not be drawn into the texture.
    kRoot->SetLayerRecursively(Layers::NameToLayer(m_ShadowMaskString));

    const Ref<Transform> oldShadow = kRoot->transform().Find("Shadow");
    if (oldShadow && bIsHideOldShadow) {
        // Remembered before it is hidden, so that ReleaseCasters can show it again.
        m_ShadowObjList.emplace_back(&oldShadow->gameObject());
        oldShadow->gameObject().SetActive(false);
    }

    // Must come before the loop fills the list. The first casters after a release need a new
    // texture, because ReleaseCasters dropped the old one; later ones are drawn into the existing
    // texture.
    if (m_shadowCasterList.empty()) SetTexturePropertyDirty();
    for (const Ref<Renderer>& renderer : kRoot->GetComponentsInChildren<Renderer>()) {
        // A model that is added twice still has each renderer listed once.
        const bool isListed = std::ranges::find(m_shadowCasterList, renderer) != m_shadowCasterList.end();
        if (!isListed) m_shadowCasterList.push_back(renderer);
    }
}

void ShadowProjectorModule::RemoveAllShadowCasterList() {
    // Uses m_instance and not GetInstance, so that clearing does not create a module just to empty
    // it.
    if (m_instance) m_instance->ReleaseCasters();
}

void ShadowProjectorModule::OnDestroy() {
    if (!Engine::IsShuttingDown()) ReleaseCasters();
}

void ShadowProjectorModule::ReleaseCasters() {
    m_shadowCasterList.clear();
    DropTexture();
    // The exchange empties the member and the loop walks the old list. Models that are gone by now
    // are skipped.
    for (const Ref<GameObject>& root : std::exchange(m_ObjectChangeLayerList, {})) {
        if (root) root->SetLayerRecursively(Layers::NameToLayer("Character"));
    }
    for (const Ref<GameObject>& oldShadow : std::exchange(m_ShadowObjList, {})) {
        if (oldShadow) oldShadow->SetActive(true);
    }
}

void ShadowProjectorModule::DropTexture() {
    // MakeTexture is what switches the camera and the projector on, so without a texture there is
    // nothing to switch off.
    if (!m_shadowTexture) return;
    DestroyImmediate(m_shadowTexture);
    if (m_lightCamera) m_lightCamera->SetEnabled(false);
    if (!m_projector) return;
    m_projector->SetEnabled(false);
    // The material may outlast the texture, so it gets a black one in place of the destroyed one.
    if (m_projector->material) m_projector->material->SetTexture(kTextureValue, Texture2D::Black());
}

// Needs the projector and the light camera; OnLateFrame checks both before the call. The old
// texture goes first, as a changed size takes a new one. R8 stores one byte for a texel, so 256 by
// 256 takes 64 KB.
void ShadowProjectorModule::MakeTexture() {
    DropTexture();
    m_shadowTexture =
        RenderTexture::Create({.width = m_TextureWidth, .height = m_TextureHeight, .format = RenderTextureFormat::R8});
    if (const Ref<Material> material = m_projector->material) {
        material->SetTexture(kTextureValue, m_shadowTexture);
        material->SetFloat("_bulerWidth", m_bulerWidth);
        material->SetFloat("_shadowfactor", m_ShadowFactor);
    }
    m_lightCamera->targetTexture = m_shadowTexture;
    m_lightCamera->SetEnabled(true);
    m_projector->SetEnabled(true);
}

std::optional<Bounds> ShadowProjectorModule::GetCasterBounds() const {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& caster : m_shadowCasterList) {
        if (!caster) continue;
        const Bounds own = caster->GetBounds();
        // The first live caster seeds the box. Growing a default box instead would pull in the
        // world's origin. With no live caster the result stays empty.
        if (!bounds) bounds = own;
        bounds->Encapsulate(own);
    }
    // Extents are half sizes, so an offset of 0.5 makes the box one unit longer along each axis.
    if (bounds) bounds->extents += Vector3::One() * boundsOffset;
    return bounds;
}

void ShadowProjectorModule::OnLateFrame() {
    const std::optional<Bounds> bounds = GetCasterBounds();
    // Returns before the flag is taken, so a pending change waits until there are casters and both
    // components.
    if (!bounds || !m_projector || !m_lightCamera) return;
    if (std::exchange(m_isTexturePropertyChanged, false)) {
        // Must precede SetLightCamera, which reads the camera's rotation to fit the box.
        FollowLight();
        MakeTexture();
    }
    ShadowUtils::SetLightCamera(*bounds, *m_lightCamera);
    // Assigns just the lens part that both share, so that the projector throws the texture through
    // the same volume the camera drew. The aspect is set separately.
    static_cast<Lens&>(*m_projector) = *m_lightCamera;
    m_projector->aspectRatio = m_lightCamera->GetAspect();
}
