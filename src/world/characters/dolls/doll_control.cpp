// A doll's creation, its model's coming and going, and its release.
#include "world/characters/dolls/doll_control.h"

#include "core/bundles/resource_manager.h"
#include "platform/physics/colliders/box_collider.h"
#include "platform/scene/loop/later_frame.h"
#include "world/rendering/rt_camera_ctrl.h"

using namespace engine;
using OrvoFramework::ResourceManager;

Ref<Material> DollControl::m_MatNoAlpha;
std::vector<std::string> DollControl::m_needReleaseResourceName;
// Defined after the two statics it takes, since objects in one source file are initialized in the
// order of their definitions.
const ClassState DollControl::kClassState(m_MatNoAlpha, m_needReleaseResourceName);

namespace {

const RegisterComponent<DollControl> kDollControlType("DollControl");

constexpr int kFormationId = 1;
constexpr int kForceId = 1;
constexpr float kPercent = 100;
constexpr float kAgentRadius = 0.1F;
constexpr float kCapsuleRadius = 0.5F;
constexpr float kCapsuleHeight = 1.7F;
constexpr const char* kTreasureEffect = "BCommon_Box_Gold";
constexpr float kTreasureEffectTime = 2;
// The key under which `ReCreateDollAsync` schedules the request and `WithdrawLoad` cancels it.
constexpr const char* kRequestModel = "RequestModel";

}  // namespace

void DollControl::Describe(Fields<DollControl>& fields) {
    fields.Add("DollType", &DollControl::DollType)
        .Add("IsUpdate", &DollControl::IsUpdate)
        .Add("ModelScale", &DollControl::ModelScale)
        .Add("HPOffsetY", &DollControl::HPOffsetY)
        .Add("IsUIShow", &DollControl::IsUIShow)
        .Add("IsCustomCtrlModel", &DollControl::IsCustomCtrlModel);
}

Ref<DollControl> DollControl::CreateDoll(const std::string& modelName, int modelScale, const std::string& nodeName,
                                         const Ref<Transform>& parent, DollTypeEnum dollType, bool addAgent,
                                         bool isUIShow, bool addCollider) {
    const Ref<GameObject> node = GameObject::Create(nodeName);
    node->transform().SetParent(parent);
    node->transform().SetLocalPosition(Vector3::Zero());
    node->SetLayer(Layers::kUI);

    const Ref<DollControl> doll = node->AddComponent<DollControl>();
    // Has to come before `ReCreateDoll`, which loads nothing while the name is empty or the type
    // is `None`.
    doll->CreateOneDoll(modelName, modelScale, dollType, isUIShow);
    doll->ReCreateDoll();
    if (doll->m_ModelObj && isUIShow) doll->m_ModelObj->SetLayerRecursively(Layers::kUI);
    if (addAgent) doll->AddAgent(addCollider);
    return doll;
}

Ref<DollControl> DollControl::CreateDollAsync(const std::string& modelName, int modelScale, const std::string& nodeName,
                                              Ref<Transform> parent, Vector3 localPosition, Vector3 localEuler,
                                              DollTypeEnum dollType, bool addAgent, bool isUIShow, bool addCollider,
                                              const LoadDone& loadDone, bool useRT, int rtWidth, int rtHeight) {
    const Ref<GameObject> node = GameObject::Create(nodeName);
    const Ref<DollControl> doll = node->AddComponent<DollControl>();
    if (useRT) {
        // The camera is keyed by the doll's instance id, so the component has to exist before this
        // call.
        const Ref<GameObject> camera = RTCameraCtrl::GetRTCamreaObj(doll->GetInstanceID());
        if (camera && !parent) parent = camera->transform();
        // Noted before any model comes, so that `ReleasePicture` deletes the camera even if the
        // doll is released while loading.
        doll->m_HasCamera = true;
        doll->SetRTWidthAndHeight(rtWidth, rtHeight);
    }

    node->transform().SetParent(parent, false);
    node->transform().SetLocalPosition(localPosition);
    node->transform().SetLocalEulerAngles(localEuler);
    // A `modelScale` of 150 gives the node a local scale of 1.5, which `UpdateModelPos` then
    // copies to the model.
    node->transform().SetLocalScale(Vector3::One() * (static_cast<float>(modelScale) / kPercent));
    if (dollType == DollTypeEnum::UIShowRt) {
        node->SetLayer(Layers::NameToLayer("UIRT"));
    } else if (isUIShow) {
        node->SetLayer(Layers::kUI);
    }

    doll->CreateOneDoll(modelName, modelScale, dollType, isUIShow);
    if (addAgent) doll->AddAgent(addCollider);
    doll->ReCreateDollAsync(UILayer::Apply, loadDone);
    return doll;
}

void DollControl::CreateOneDoll(const std::string& modelName, int modelScale, DollTypeEnum dollType, bool isUIShow) {
    m_DollObj = gameObject();
    ModelName = modelName;
    ModelScale = modelScale;
    DollType = dollType;
    IsUIShow = isUIShow;
}

void DollControl::AddAgent(bool withCollider) {
    m_NavAgent = gameObject().GetOrAddComponent<NavMeshAgent>();
    m_NavAgent->radius = kAgentRadius;
    m_NavAgent->obstacleAvoidance = ObstacleAvoidance::None;
    if (withCollider) FitCapsule(gameObject());
}

Ref<CapsuleCollider> DollControl::FitCapsule(GameObject& node) {
    const Ref<CapsuleCollider> capsule = node.GetOrAddComponent<CapsuleCollider>();
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(kCapsuleHeight);
    // Half of 1.7 is 0.85, so the lower end of the capsule rests at the node's origin.
    capsule->SetCenter({0, kCapsuleHeight / 2, 0});
    return capsule;
}

void DollControl::OnCreate() {
    LoadMatNoAlpha();
}

void DollControl::OnFrame() {
    if (IsUpdate) UpdateModelPos();
    // Outside the `IsUpdate` check, so the picture is kept up even when the model is not glued to
    // the node.
    RTUpdate();
}

// The agent has moved the node since `OnFrame`, and the model must not trail behind the camera and the bubbles.
void DollControl::OnLateFrame() {
    if (IsUpdate && m_NavAgent) UpdateModelPos();
}

void DollControl::OnDestroy() {
    // `Release` destroys the node itself. If that leads back here, the actor and the name are
    // already cleared, and the second pass finds nothing to give back.
    if (IsEnabled()) Release();
}

void DollControl::ReCreateDoll() {
    if (!WantsModel()) return;
    const Ref<Component> actor =
        ResourceManager::LoadPrefabSyncAndCreateActorCtrl(kFormationId, kForceId, 0, 0, 0, 1, 0, ModelName, ModelScale);
    // The doll takes over a reference only with a model that came; otherwise it has none to give
    // back.
    if (actor) m_ReferencedName = ModelName;
    AdoptModel(actor.As<OrvoActorCtrl>());
    // The model is created at the origin, so it is brought to the node now instead of in the next
    // frame.
    UpdateModelPos();
}

// A pool at hand or an open bundle answers at once. Asking in a later frame brings the model, its actor and the report
// in a later frame from wherever the model comes, so that whoever asked has finished setting the doll up meanwhile.
void DollControl::ReCreateDollAsync(UILayer uiLayer, const LoadDone& loadDone) {
    if (!WantsModel()) return;
    InvokeInLaterFrame(*this, kRequestModel, [this, uiLayer, loadDone] { RequestModel(uiLayer, loadDone); });
}

void DollControl::RequestModel(UILayer uiLayer, const LoadDone& loadDone) {
    // Read when the request is made, not when it was scheduled, so the model is created where the
    // node stands by now.
    const Vector3 position = transform().GetPosition();
    const float yaw = transform().GetLocalEulerAngles().y * Mathf::kDeg2Rad;
    const auto onLoaded = [self = Ref(this), uiLayer, loadDone](const Ref<Component>& loaded) {
        const Ref<OrvoActorCtrl> actor = loaded.As<OrvoActorCtrl>();
        if (self) return self->OnModelLoaded(actor, uiLayer, loadDone);
        // The doll went away during the load, so nobody will adopt this actor, and it is released
        // at once.
        if (actor) actor->Release();
    };
    // Noted before the load starts. A `Release` that comes before the model can then still queue
    // the name in `m_needReleaseResourceName`.
    m_ReferencedName = ModelName;
    m_Load.Start([&] {
        return ResourceManager::LoadPrefabAsyncAndCreateActorCtrl(kFormationId, kForceId, position.x, position.y,
                                                                  position.z, std::sin(yaw), std::cos(yaw), ModelName,
                                                                  ModelScale, onLoaded);
    });
}

void DollControl::OnModelLoaded(const Ref<OrvoActorCtrl>& actor, UILayer uiLayer, const LoadDone& loadDone) {
    m_Load.Finish();
    AdoptModel(actor);
    // A doll that was released without a model is finished here, and `loadDone` is not called. The
    // flag is cleared first, but `Release` sets it again if this load brought no actor either.
    if (std::exchange(m_needDelete, false)) return Release();

    if (m_ModelObj && DollType == DollTypeEnum::UIShowRt) {
        StartPicture();
    } else if (m_ModelObj && IsUIShow && uiLayer == UILayer::Apply) {
        SetLayerID(Layers::kUI);
    }
    // Also reached when the load brought no actor, so a receiver cannot take the model for
    // granted.
    loadDone(this);
}

void DollControl::AdoptModel(const Ref<OrvoActorCtrl>& actor) {
    // Cleared first, because `SetActorCtrl` ignores a new actor while it still has one.
    m_ActorCtrl = nullptr;
    if (!actor) return;
    SetActorCtrl(actor);
    m_ModelObj = actor->gameObject();
    m_AniCtrl = m_ModelObj->GetComponentInChildren<Animation>(Inactive::Include);
}

Ref<OrvoActorCtrl> DollControl::GetActorCtrl() {
    if (m_ActorCtrl || !m_ModelObj) return m_ActorCtrl;
    SetActorCtrl(m_ModelObj->GetComponent<OrvoActorCtrl>());
    if (!m_ActorCtrl) Log::Error("[DollControl]Can't find Component 'OrvoActorCtrl'");
    return m_ActorCtrl;
}

void DollControl::SetActorCtrl(const Ref<OrvoActorCtrl>& actorCtrl) {
    if (m_ActorCtrl || !actorCtrl) return;
    m_ActorCtrl = actorCtrl;
    // Pooled actors outlive their use, so the pointer alone does not tell whose the model is. If
    // an actor adopted at a count of 3 goes back by itself and its count becomes 4, `HoldsModel`
    // turns false and the doll leaves the object alone.
    m_ReleaseCountAtAdoption = actorCtrl->GetReleaseCount();
}

bool DollControl::HoldsModel() const {
    return m_ActorCtrl && m_ActorCtrl->GetReleaseCount() == m_ReleaseCountAtAdoption;
}

void DollControl::TryReCreateDoll(const std::string& modelName, int modelScale, const LoadDone& loadDone) {
    // The order matters. The old load is withdrawn before anything else changes, and the model is
    // restored while `m_ModelObj` still points to it. `DeleteModel` reads `m_isDie`, so the flag
    // is reset after it.
    WithdrawLoad();
    RestoreModel();
    DeleteModel();
    // `DeleteModel` returns early without an actor, so the reference of a load that had not
    // finished is given back here. After a full delete the name is empty and this does nothing.
    GiveReferenceBack();
    m_isDie = false;
    ModelName = modelName;
    ModelScale = modelScale;
    ReCreateDollAsync(UILayer::Skip, loadDone);
}

void DollControl::WithdrawLoad() {
    // Covers both stages of a load: the request still waiting for its frame, and the one already
    // under way.
    CancelInvoke(kRequestModel);
    m_Load.Withdraw();
}

void DollControl::GiveReferenceBack() {
    // The name is emptied as it is handed over, so a second call does not release the same
    // reference twice.
    if (!m_ReferencedName.empty()) ResourceManager::ReleaseResource(std::exchange(m_ReferencedName, {}));
}

void DollControl::DeleteModel() {
    if (!m_ActorCtrl) return;
    // A dead model goes back by itself when its death has played.
    if (!m_isDie && HoldsModel()) m_ActorCtrl->Release();
    m_ModelObj = nullptr;
    m_ActorCtrl = nullptr;
    m_AniCtrl = nullptr;
    GiveReferenceBack();
}

void DollControl::Die(bool isTreasure) {
    // A model that has gone back by itself may serve another doll by now, and must not die for
    // this one.
    if (!HoldsModel()) return;
    m_isDie = true;
    if (!isTreasure) return m_ActorCtrl->Die();

    m_ActorCtrl->Die("");
    const auto& createEffect = Single<CharacterHooks>().createEffect;
    // The hook may be unset or give no effect; the model dies either way.
    const auto effect = createEffect ? createEffect(kTreasureEffect, false, kTreasureEffectTime) : nullptr;
    if (effect) effect->transform().SetPosition(m_ActorCtrl->transform().GetPosition());
}

void DollControl::Release() {
    WithdrawLoad();
    // Has to precede `DeleteModel`, because the model's layer and children must be put right
    // before it returns to the pool.
    RestoreModel();
    ReleasePicture();
    if (!m_ActorCtrl) {
        // Without an actor the name is queued until `ReDoReleaseResource` runs. It is empty, and
        // nothing is queued, if the request was withdrawn before it was made.
        if (!m_ReferencedName.empty()) m_needReleaseResourceName.push_back(std::exchange(m_ReferencedName, {}));
        m_needDelete = true;
        return;
    }
    DeleteModel();
    // With no name and no type `WantsModel` is false, so this doll asks for no further model.
    ModelName.clear();
    DollType = DollTypeEnum::None;
    Destroy(std::exchange(m_DollObj, nullptr));
}

// Undoes what the model's next user would not expect.
void DollControl::RestoreModel() {
    if (!m_ModelObj || !HoldsModel()) return;
    const bool castsShadow = m_ModelObj->GetLayer() == Layers::NameToLayer("ShadowCaster");
    // Models shown in other ways keep the layer they have; these may have been moved to another
    // layer or have had their shadow hidden.
    if (IsUIShow || castsShadow || DollType == DollTypeEnum::UIShowRt) {
        if (const Ref<Transform> shadow = m_ModelObj->transform().Find("Shadow")) shadow->gameObject().SetActive(true);
        m_ModelObj->SetLayerRecursively(Layers::NameToLayer("Character"));
    }
    const Ref<BoxCollider> box = m_ModelObj->GetComponentInChildren<BoxCollider>(Inactive::Include);
    if (box) box->gameObject().SetActive(true);
}

void DollControl::ReDoReleaseResource() {
    // The list is taken out before the loop, so a name queued during it lands in a fresh list and
    // not in the one being walked.
    for (const std::string& name : std::exchange(m_needReleaseResourceName, {})) ResourceManager::ReleaseResource(name);
}
