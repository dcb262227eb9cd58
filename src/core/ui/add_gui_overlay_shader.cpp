#include "core/ui/add_gui_overlay_shader.h"

#include "core/ui/tools/ui_tools.h"
#include "platform/render/materials/material.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

const RegisterComponent<AddGUIOverlayShader> kAddGUIOverlayShaderType("AddGUIOverlayShader");

bool IsGray(const Graphic& graphic) {
    const Ref<Material> material = graphic.GetMaterial();
    return material && material->GetName().find("DefaultGray") != std::string::npos;
}

}  // namespace

void AddGUIOverlayShader::Describe(Fields<AddGUIOverlayShader>& fields) {
    fields.Add("NoChangeGray", &AddGUIOverlayShader::NoChangeGray);
}

Ref<Material> AddGUIOverlayShader::GetMatOverlay() {
    return UITools::MatOverlay();
}

template <class GraphicType>
void AddGUIOverlayShader::OverlayAll(const Ref<Material>& overlay) const {
    for (const Ref<GraphicType>& graphic : gameObject().GetComponentsInChildren<GraphicType>(Inactive::Include)) {
        if (!NoChangeGray || !IsGray(*graphic)) graphic->SetMaterial(overlay);
    }
}

void AddGUIOverlayShader::OnFirstFrame() {
    const Ref<Material> overlay = GetMatOverlay();
    OverlayAll<Text>(overlay);
    OverlayAll<Image>(overlay);
    OverlayAll<RawImage>(overlay);
}
