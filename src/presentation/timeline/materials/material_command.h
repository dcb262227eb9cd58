#pragma once

#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "presentation/timeline/ramp_command.h"

/// A shader's float, and the values that it runs between.
struct CmtMaterialProperty {
    static void Describe(Fields<CmtMaterialProperty>& fields);

    std::string ShaderProperty;
    float StartValue = 0;
    float EndValue = 0;
};

/// Animates shader values on a character's meshes during the middle phase. The end values stay.
class MaterialCommand : public RampCommand {
public:
    static void Describe(Fields<MaterialCommand>& fields);

protected:
    virtual std::span<const CmtMaterialProperty> GetProperties() const = 0;
    GameObject& Model() const { return Character(m_eTarget).gameObject(); }

    void OnPlay() override { SetProgress(0); }
    void OnStop(bool) override { SetProgress(1); }

    std::vector<Ref<engine::SkinnedMeshRenderer>> m_kMesh;

private:
    void OnStep(float deltaTime) override;
    void SetProgress(float progress) const;

    CmtTarget m_eTarget = CmtTarget::SELF;
};
