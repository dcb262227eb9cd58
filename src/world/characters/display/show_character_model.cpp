/*
 * Keeps at most one doll, and replaces it when another model name is asked for. The old doll is
 * released before the new one is created, which is then scaled and fitted into its parent's
 * rectangle.
 */
#include "world/characters/display/show_character_model.h"

#include "platform/ui/rect/rect_transform.h"

using namespace engine;

namespace {

constexpr Vector3 kFacingViewer = {0, 180, 0};
constexpr float kScale = 2.6F;
constexpr Vector3 kPlaceInPanel = {0, -230, -200};

void FitIntoParent(RectTransform& rect) {
    const RectTransform* parent = rect.GetParentRect();
    if (!parent) return;
    rect.SetAnchors(parent->GetAnchorMin(), parent->GetAnchorMax());
    rect.SetPivot(parent->GetPivot());
    rect.SetSizeDelta(parent->GetSizeDelta());
    rect.SetAnchoredPosition3D(kPlaceInPanel);
}

}  // namespace

void ShowCharacterModel::ShowPlayerModel(const std::string& modelName, int modelScale, const std::string& nodeName,
                                         const Ref<Transform>& parent) {
    // Just the name is compared: a call with the same name but another scale, node name or parent
    // changes nothing.
    if (dcModel && modelName == lastModelName) return;
    HidePlayerModel();
    dcModel = DollControl::CreateDollAsync(modelName, modelScale, nodeName, parent, Vector3::Zero(), kFacingViewer,
                                           DollTypeEnum::UIShow, /*addAgent=*/false, /*isUIShow=*/true,
                                           /*addCollider=*/false, nullptr);
    lastModelName = modelName;
    dcModel->transform().SetLocalScale(Vector3::One() * kScale);
    if (!dcModel->GetComponent<RectTransform>()) FitIntoParent(RectTransform::Of(dcModel->gameObject()));
}

void ShowCharacterModel::HidePlayerModel() {
    // The member is emptied before Release runs, so nothing that Release sets off can find the old
    // doll here.
    if (dcModel) std::exchange(dcModel, nullptr)->Release();
    lastModelName.clear();
}
