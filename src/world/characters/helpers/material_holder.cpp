/*
 * Sets the renderer's shared material from the list by index, and does nothing while no renderer
 * is assigned.
 */
#include "world/characters/helpers/material_holder.h"

namespace {

const RegisterComponent<MaterialHolder> kMaterialHolderType("MaterialHolder");

}  // namespace

void MaterialHolder::Describe(Fields<MaterialHolder>& fields) {
    fields.Add("Render", &MaterialHolder::Render).Add("Mats", &MaterialHolder::Mats);
}

void MaterialHolder::SetRenderMat(int index) {
    if (Render && index >= 0 && index < std::ssize(Mats)) Render->SetSharedMaterial(Mats[index]);
}
