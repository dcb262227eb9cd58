/*
 * Copies a list of texture pairs into a map by expression type on the first frame, then puts the
 * pair asked for on the material of the face object's renderer. The debug buttons and outside
 * callers go through the same setter. It reads only the map, so a call before the first frame, or
 * an entry added to the list after it, has no effect.
 */
#include "world/characters/helpers/role_expression_ctrl.h"

#include "platform/render/renderers/renderer.h"
#include "platform/ui/debug/immediate_gui.h"

using namespace engine;

namespace {

const RegisterComponent<RoleExpressionCtrl> kRoleExpressionCtrlType("RoleExpressionCtrl");

constexpr Rect kFirstButton = {10, 10, 120, 40};
constexpr float kButtonPitch = 48;

}  // namespace

void ExpressionData::Describe(Fields<ExpressionData>& fields) {
    fields.Add("expType", &ExpressionData::expType)
        .Add("mainTex", &ExpressionData::mainTex)
        .Add("normalTex", &ExpressionData::normalTex);
}

void RoleExpressionCtrl::Describe(Fields<RoleExpressionCtrl>& fields) {
    fields.Add("faceRoot", &RoleExpressionCtrl::faceRoot).Add("expressions", &RoleExpressionCtrl::expressions);
}

void RoleExpressionCtrl::OnFirstFrame() {
    for (const ExpressionData& expression : expressions) expDics[expression.expType] = expression;
}

void RoleExpressionCtrl::OnFrame() {
    Rect area = kFirstButton;
    for (const RoleExpressionType type : {RoleExpressionType::Normal, RoleExpressionType::Smile}) {
        if (Gui::Button(area, EnumToString(type))) SetExpression(type);
        area.y += kButtonPitch;
    }
}

// A missing face root, renderer, map entry or material ends in the same early return, so the two
// textures are exchanged together or not at all.
void RoleExpressionCtrl::SetExpression(RoleExpressionType type) {
    const auto expression = expDics.find(type);
    const Ref<Renderer> face = faceRoot ? faceRoot->GetComponent<Renderer>() : nullptr;
    const Ref<Material> material = face && expression != expDics.end() ? face->GetMaterial() : nullptr;
    if (!material) return;
    material->SetTexture("_MainTex", expression->second.mainTex);
    material->SetTexture("_BumpMap", expression->second.normalTex);
}
