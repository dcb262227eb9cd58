#include "presentation/timeline/materials/material_command.h"

namespace {

/// Animates shader values on all of a character's meshes.
class OrvoCmtMaterialAnim : public MaterialCommand {
public:
    static void Describe(Fields<OrvoCmtMaterialAnim>& fields) {
        fields.Include<MaterialCommand>().Add("Propertys", &OrvoCmtMaterialAnim::Propertys);
    }

private:
    std::span<const CmtMaterialProperty> GetProperties() const override { return Propertys; }

    void OnInit() override {
        m_kMesh.clear();  // the last run's, also when this one has no such character
        m_kMesh = Model().GetComponentsInChildren<engine::SkinnedMeshRenderer>();
    }

    std::vector<CmtMaterialProperty> Propertys;
};

const RegisterComponent<OrvoCmtMaterialAnim> kType("OrvoCmtMaterialAnim");

}  // namespace
