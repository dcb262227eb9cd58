/*
 * Swaps the marked meshes of a character to a second material while the command plays, and can run
 * one shader value on them. OnInit gathers the marks and their renderers. OnPlay shows the
 * replacements and then sets the start value; OnStop sets the end value and then brings the first
 * materials back.
 */
#include "platform/render/materials/material.h"
#include "presentation/timeline/materials/material_command.h"

using namespace engine;

namespace {

/// Marks a mesh of a character for `OrvoCmtReplaceMaterial`, and names its two materials.
class CmtReplaceMaterial : public Component {
public:
    static void Describe(Fields<CmtReplaceMaterial>& fields) {
        fields.Add("Orignal", &CmtReplaceMaterial::Orignal).Add("Replace", &CmtReplaceMaterial::Replace);
    }

    void ShowReplacement(bool shown) const {
        // A mark on an object without a skinned mesh does nothing. Hiding puts back `Orignal`, not
        // whatever the mesh wore before the swap.
        if (const auto mesh = GetComponent<SkinnedMeshRenderer>()) mesh->SetSharedMaterial(shown ? Replace : Orignal);
    }

private:
    Ref<Material> Orignal;
    Ref<Material> Replace;
};

/// Gives a character's marked meshes their other material, and may animate one of its values.
class OrvoCmtReplaceMaterial : public MaterialCommand, public CmtMaterialProperty {
public:
    static void Describe(Fields<OrvoCmtReplaceMaterial>& fields) {
        fields.Include<MaterialCommand>()
            .Add("ShaderProperty", &CmtMaterialProperty::ShaderProperty)
            .Add("StartValue", &CmtMaterialProperty::StartValue)
            .Add("EndValue", &CmtMaterialProperty::EndValue);
    }

private:
    std::span<const CmtMaterialProperty> GetProperties() const override {
        // The command is itself the one property, so the span points into it and is valid only
        // while it lives. An empty ShaderProperty turns the animation off, as SetProgress skips
        // it.
        return {static_cast<const CmtMaterialProperty*>(this), 1};
    }

    void OnInit() override {
        // Both lists are emptied before Model(), which throws when the run has no such character;
        // otherwise the last run's meshes would be changed again.
        m_kMesh.clear();
        m_kReplaceMats.clear();
        for (const auto& mark : Model().GetComponentsInChildren<CmtReplaceMaterial>()) {
            m_kReplaceMats.push_back(mark);
            // Null for a mark without a renderer; SetProgress passes over it.
            m_kMesh.push_back(mark->GetComponent<SkinnedMeshRenderer>());
        }
    }

    void OnPlay() override {
        ShowReplacements(true);
        MaterialCommand::OnPlay();
    }

    void OnStop(bool force) override {
        MaterialCommand::OnStop(force);
        ShowReplacements(false);
    }

    void ShowReplacements(bool shown) const {
        for (const auto& mark : m_kReplaceMats) {
            // A mark is gone if its object was destroyed since OnInit.
            if (mark) mark->ShowReplacement(shown);
        }
    }

    std::vector<Ref<CmtReplaceMaterial>> m_kReplaceMats;
};

const RegisterComponent<CmtReplaceMaterial> kMarkType("CmtReplaceMaterial");
const RegisterComponent<OrvoCmtReplaceMaterial> kType("OrvoCmtReplaceMaterial");

}  // namespace
