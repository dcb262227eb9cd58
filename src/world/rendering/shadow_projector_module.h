#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/render/lighting/projector.h"
#include "platform/render/renderers/renderer.h"
#include "world/rendering/shadow_projector.h"

/// The characters' shadows. A camera that is turned like the light draws the casters into one small texture, and a
/// projector on the same object throws it on the layers "ShadowReceive" and "NearWater".
class ShadowProjectorModule : public Component {
public:
    static void Describe(Fields<ShadowProjectorModule>& fields);

    /// The one on the scene's "ShadowProjectorMgr", which may be none; without that object, a new one for the run.
    static Ref<ShadowProjectorModule> GetInstance();

    static void SetProperty(const Ref<GameObject>& lightObj, int width, int height, float bulerWidth, float factor,
                            const Ref<ShadowProjector>& nowConfig);
    static void SetLightObject(const Ref<GameObject>& kLightObj);

    /// Moves the model to the caster layer. `bIsHideOldShadow` hides its child "Shadow". False without an instance.
    static bool AddShadowCasterList(const Ref<GameObject>& kRoot, bool bIsHideOldShadow, bool isReset = false);
    void SetShadowCasterList(const Ref<GameObject>& kRoot, bool bIsHideOldShadow);
    /// Puts all models back on "Character", with their own shadows.
    static void RemoveAllShadowCasterList();

    /// Has the texture made anew in the next frame.
    void SetTexturePropertyDirty() { m_isTexturePropertyChanged = true; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    int StepOrder() const override;

    void SetUpProjector();
    void SetUpLightCamera();
    void FollowLight();
    void MakeTexture();
    void DropTexture();
    void ReleaseCasters();
    std::optional<Bounds> GetCasterBounds() const;

    static Ref<ShadowProjectorModule> m_instance;
    static const engine::ClassState kClassState;

    Ref<ShadowProjector> m_nowConfig;
    Ref<GameObject> m_LightObject;
    Ref<engine::Shader> shadowReplaceShader;
    Ref<engine::Camera> m_lightCamera;
    Ref<engine::Projector> m_projector;
    Ref<engine::RenderTexture> m_shadowTexture;
    bool m_isTexturePropertyChanged = false;

    float boundsOffset = 0;  // room around the casters
    int m_TextureWidth = ShadowProjector::kDefaultSize;
    int m_TextureHeight = ShadowProjector::kDefaultSize;
    float m_bulerWidth = 1;
    float m_ShadowFactor = ShadowProjector::kDefaultFactor;

    std::vector<Ref<engine::Renderer>> m_shadowCasterList;
    std::vector<Ref<GameObject>> m_ObjectChangeLayerList;
    std::vector<Ref<GameObject>> m_ShadowObjList;  // the hidden "Shadow" children
};
