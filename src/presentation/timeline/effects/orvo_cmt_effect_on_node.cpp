#include "presentation/timeline/effects/effect_command.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"

namespace {

using eEffectTarget = CmtTarget;

/// Shows an effect at a named node of the actor or the target.
class OrvoCmtEffectOnNode : public EffectCommand {
public:
    static void Describe(Fields<OrvoCmtEffectOnNode>& fields) {
        fields.Include<EffectCommand>()
            .Add("EffectTarget", &OrvoCmtEffectOnNode::EffectTarget)
            .Add("EffectNode", &OrvoCmtEffectOnNode::EffectNode)
            .Add("IsFollow", &OrvoCmtEffectOnNode::IsFollow)
            .Add("IsResetRot", &OrvoCmtEffectOnNode::IsResetRot)
            .Add("DelayReleaseTime", &OrvoCmtEffectOnNode::DelayReleaseTime);
    }

private:
    void OnPlay() override {
        if (!HasPool()) return Log::Error("[EffectOnNode] 特效Prefab是null，检查预加载相关的`配置`");
        OrvoActorCtrl& carrier = Character(EffectTarget);
        Transform& node = carrier.GetRoot(EffectNode)->transform();

        // One that follows a hidden carrier is hidden with it; any other shows where the carrier would be.
        Transform& effect = SpawnEffect(m_kTimeLineCtrl->IsCanPause);
        effect.SetPosition(IsFollow ? node.GetPosition() : carrier.GetNodePosition(EffectNode));
        effect.SetForward(carrier.transform().GetForward());
        effect.SetLocalScale(Actor().transform().GetLocalScale());
        if (!IsFollow) return;

        effect.SetParent(node);
        if (IsResetRot) effect.SetLocalRotation({});
    }

    void Show(bool visible) override {
        if (const Ref<GameObject> effect = GetEffect()) effect->SetActive(visible);
    }

    eEffectTarget EffectTarget = eEffectTarget::SELF;
    RootType EffectNode = RootType::ROOT;
    bool IsFollow = false;
    bool IsResetRot = false;  // takes the rotation of the node it follows
};

const RegisterComponent<OrvoCmtEffectOnNode> kType("OrvoCmtEffectOnNode");

}  // namespace
