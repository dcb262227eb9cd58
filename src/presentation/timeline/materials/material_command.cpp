/*
 * Runs shader floats from their start to their end values. OnPlay writes the start values, OnStep
 * those between and OnStop the end values, all through SetProgress, on the meshes that a subclass
 * has gathered in m_kMesh.
 */
#include "presentation/timeline/materials/material_command.h"

void CmtMaterialProperty::Describe(Fields<CmtMaterialProperty>& fields) {
    fields.Add("ShaderProperty", &CmtMaterialProperty::ShaderProperty)
        .Add("StartValue", &CmtMaterialProperty::StartValue)
        .Add("EndValue", &CmtMaterialProperty::EndValue);
}

void MaterialCommand::Describe(Fields<MaterialCommand>& fields) {
    fields.Include<RampCommand>().Add("m_eTarget", &MaterialCommand::m_eTarget);
}

void MaterialCommand::OnStep(float) {
    // With a duration of 2 seconds and 0.5 for each outer phase, a clock of 1.0 gives progress
    // 0.5. From 1.5 on nothing is written, and the last value stays until OnStop.
    if (const auto progress = MiddleProgress()) SetProgress(*progress);
}

void MaterialCommand::SetProgress(float progress) const {
    for (const CmtMaterialProperty& property : GetProperties()) {
        if (property.ShaderProperty.empty()) continue;
        const float value = Mathf::Lerp(property.StartValue, property.EndValue, progress);
        for (const auto& mesh : m_kMesh) {
            if (mesh) mesh->EditPropertyBlock().SetFloat(property.ShaderProperty, value);
        }
    }
}
