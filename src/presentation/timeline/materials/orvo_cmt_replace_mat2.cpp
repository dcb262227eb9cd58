#include "platform/render/materials/material.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "presentation/timeline/orvo_cmt_base.h"
#include "presentation/timeline/timeline_module.h"
#include "widgets/small/markers.h"

using namespace engine;

namespace {

/// Replaces the materials of all the actor's meshes that have no `MatExcept`. One such command has an actor at a time.
class OrvoCmtReplaceMat2 : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtReplaceMat2>& fields) {
        fields.Include<OrvoCmtBase>().Add("Replace", &OrvoCmtReplaceMat2::Replace);
    }

private:
    using Materials = std::vector<Ref<Material>>;

    void OnInit() override {
        _module = TimelineModule::Find();
        _orgMats.clear();
        TakeActor();  // first, so that another command's swap is not recorded as the actor's own look
        for (const auto& mesh : Actor().gameObject().GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (!mesh->GetComponent<MatExcept>()) _orgMats.emplace_back(mesh, mesh->GetSharedMaterials());
        }
    }

    void OnPlay() override {
        TakeActor();  // again: another command may have had it since
        m_IsSwapped = true;
        for (const auto& [mesh, materials] : _orgMats) {
            if (mesh) mesh->SetSharedMaterials(Replace);
        }
    }

    void OnStop(bool) override {
        if (!_module) return Restore();
        _module->StopMutexCmt(m_ActorId, TimelineModule::MutexType::Material);
    }

    void TakeActor() {
        m_ActorId = Actor().GetInstanceID();
        if (!_module) return;
        _module->StartMutexCmt(m_ActorId, TimelineModule::MutexType::Material, [self = Ref(this), id = m_ActorId] {
            // A run that ended before the swap leaves its claim behind, and the next may be on another actor.
            if (self && self->m_ActorId == id) self->Restore();
        });
    }

    void Restore() {
        if (!std::exchange(m_IsSwapped, false)) return;
        for (const auto& [mesh, materials] : _orgMats) {
            if (mesh) mesh->SetSharedMaterials(materials);
        }
    }

    Materials Replace;
    std::vector<std::pair<Ref<SkinnedMeshRenderer>, Materials>> _orgMats;
    std::shared_ptr<TimelineModule> _module;
    int m_ActorId = 0;
    bool m_IsSwapped = false;
};

const RegisterComponent<OrvoCmtReplaceMat2> kType("OrvoCmtReplaceMat2");

}  // namespace
