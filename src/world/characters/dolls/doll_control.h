#pragma once

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/colliders/capsule_collider.h"
#include "world/characters/actors/orvo_actor_ctrl.h"
#include "world/characters/dolls/doll_type_enum.h"
#include "world/characters/pending_load.h"

namespace engine {
class Material;
class RawImage;
class RenderTexture;
}  // namespace engine

/// How every character enters a scene. It sits on an empty node that carries the character's position, agent and
/// collider. The model is a pooled object elsewhere in the hierarchy, which the doll keeps glued to the node.
class DollControl : public Component {
public:
    using LoadDone = engine::Action<Ref<DollControl>>;

    static constexpr int kDefaultTextureSize = 500;

    static void Describe(Fields<DollControl>& fields);

    /// With the model at once, from a pool that the caller has loaded; the doll takes that load's reference over.
    /// Scales are in percent, and a collider comes only with an agent.
    static Ref<DollControl> CreateDoll(const std::string& modelName, int modelScale, const std::string& nodeName,
                                       const Ref<Transform>& parent, DollTypeEnum dollType, bool addAgent,
                                       bool isUIShow, bool addCollider);
    /// The model, its actor and `loadDone` come in a later frame, also when the model's pool is at hand. With `useRT`,
    /// a doll without a parent hangs under a camera of its own.
    static Ref<DollControl> CreateDollAsync(const std::string& modelName, int modelScale, const std::string& nodeName,
                                            Ref<Transform> parent, Vector3 localPosition, Vector3 localEuler,
                                            DollTypeEnum dollType, bool addAgent, bool isUIShow, bool addCollider,
                                            const LoadDone& loadDone, bool useRT = false,
                                            int rtWidth = kDefaultTextureSize, int rtHeight = kDefaultTextureSize);
    /// Gets or adds the upright capsule of a person.
    static Ref<engine::CapsuleCollider> FitCapsule(GameObject& node);
    /// Gives back the references of the dolls that were released while they were loading.
    static void ReDoReleaseResource();

    /// Replaces the model in the background.
    void TryReCreateDoll(const std::string& modelName, int modelScale, const LoadDone& loadDone);
    void DeleteModel();
    void Die(bool isTreasure);
    /// Gives the model back and destroys the node. While there is no model yet, the node stays.
    void Release();
    void OnDestroy() override;

    /// None until the model has come.
    Ref<OrvoActorCtrl> GetActorCtrl();
    /// Only for a doll that has none.
    void SetActorCtrl(const Ref<OrvoActorCtrl>& actorCtrl);
    Ref<engine::Animation> GetAniCtrl() const { return m_AniCtrl; }
    Ref<GameObject> GetModelObj() const { return m_ModelObj; }
    Ref<GameObject> GetDollObj() const { return m_DollObj; }
    Ref<engine::NavMeshAgent> GetNavAgent() const { return m_NavAgent; }
    bool IsDie() const { return m_isDie; }

    // Placement. Positions are in the world, rotations and scales local.

    void SetPosOffset(Vector3 offset);
    void SetRot(Vector3 euler);
    void SetPosRot(Vector3 position, Quaternion rotation, bool disableAgent);
    void SetPosRotScale(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Onto the nearest point of the navigation mesh, for a doll with an agent.
    void SetBornPos(Vector3 position, float yaw);
    void SetModelActive(bool active);
    /// Hands the model to another mover, or takes it back. With `place`, whichever takes over starts at the other.
    void SetCustomCtrlModel(bool isCustom, bool place);

    // Layers, and the picture of a `UIShowRt` doll.

    /// The model's layer, which is also the one that the doll's camera draws.
    void SetLayerID(int layer);
    void SetLayerID(const std::string& layerName);
    void SetRTWidthAndHeight(int width, int height);
    /// The image stays hidden until there is a picture. With `needMask` it shows only the model, else all the texture.
    void SetImageRT(const Ref<engine::RawImage>& image, bool needMask);
    Ref<GameObject> GetTextureRTObj() const;

    std::string ModelName;
    DollTypeEnum DollType = DollTypeEnum::None;
    bool IsUpdate = true;  // glue the model every frame
    int ModelScale = 100;
    int HPOffsetY = 100;  // the height of the bubbles, in hundredths of a unit
    bool IsUIShow = false;
    bool IsCustomCtrlModel = false;
    Ref<engine::RawImage> m_imageRT;

private:
    /// Whether a model that arrives for a doll with `IsUIShow` moves to the UI's layer.
    enum class UILayer { Apply, Skip };

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void CreateOneDoll(const std::string& modelName, int modelScale, DollTypeEnum dollType, bool isUIShow);
    void AddAgent(bool withCollider);
    bool WantsModel() const { return !ModelName.empty() && DollType != DollTypeEnum::None; }
    void ReCreateDoll();
    void ReCreateDollAsync(UILayer uiLayer, const LoadDone& loadDone);
    void RequestModel(UILayer uiLayer, const LoadDone& loadDone);
    void OnModelLoaded(const Ref<OrvoActorCtrl>& actor, UILayer uiLayer, const LoadDone& loadDone);
    void AdoptModel(const Ref<OrvoActorCtrl>& actor);
    void WithdrawLoad();
    void GiveReferenceBack();
    /// False once the model has gone back to its pool by itself, as a dead one does.
    bool HoldsModel() const;
    void RestoreModel();
    void UpdateModelPos();

    static void LoadMatNoAlpha();
    void StartPicture();
    void RTUpdate();
    void ReturnTexture();
    void ReleasePicture();

    static Ref<engine::Material> m_MatNoAlpha;
    static std::vector<std::string> m_needReleaseResourceName;
    static const engine::ClassState kClassState;

    Ref<GameObject> m_DollObj;
    Ref<engine::NavMeshAgent> m_NavAgent;
    Ref<GameObject> m_ModelObj;
    Ref<OrvoActorCtrl> m_ActorCtrl;
    Ref<engine::Animation> m_AniCtrl;
    int m_ReleaseCountAtAdoption = 0;
    PendingLoad m_Load;
    std::string m_ReferencedName;  // of the template whose reference the doll has to give back
    bool m_needDelete = false;     // released while it had no model
    bool m_isDie = false;

    Ref<engine::RenderTexture> m_texRT;
    LayerMask m_RTCamCullingMask;
    int m_RT_width = kDefaultTextureSize;
    int m_RT_height = kDefaultTextureSize;
    bool m_MatNoAlpha_NeedMask = true;
    bool m_HasCamera = false;
};
