/*
 * Moves a carousel page by tweening its position, rotation and emission colour to the pose that a
 * neighbouring page has at that moment. `StartMove` reads the target once, so the pages of a ring
 * have to be started together: a neighbour already under way would give a pose between two places.
 * `startMove` blocks further moves until the emission tween completes or `SetPose` cancels the
 * move.
 */
#include "widgets/carousels/scroll_view_item.h"

#include "platform/render/renderers/renderer.h"
#include "platform/tween/tweens.h"

using namespace engine;

namespace {

const RegisterComponent<ScrollViewItem> kScrollViewItemType("ScrollViewItem");

constexpr const char* kEmission = "_EmissionColor";
constexpr float kMoveSeconds = 0.3F;

}  // namespace

EnumNames NamesOf(SlideType) {
    using enum SlideType;
    return {{"Left", Left}, {"Right", Right}, {"Up", Up}, {"Down", Down}};
}

Ref<Material> ScrollViewItem::GetMaterial() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return nullptr;
    // Kept before the renderer gets its own copy, because `SetGray` later needs the material that
    // was there first.
    if (!m_SharedMaterial) m_SharedMaterial = renderer->GetSharedMaterial();
    return renderer->GetMaterial();
}

ScrollViewItem::Pose ScrollViewItem::GetPose() {
    const Ref<Material> material = GetMaterial();
    return {transform().GetPosition(), transform().GetRotation(),
            material ? material->GetColor(kEmission) : Color::Black()};
}

void ScrollViewItem::SetPose(const Pose& pose) {
    Tweens::StopAll(Ref(&transform()));  // a move under way would undo it
    // The emission tween is bound to this component and not to the transform, so it takes a second
    // call to stop it.
    Tweens::StopAll(Ref(this));
    startMove = false;
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    SetEmission(pose.emission);
}

void ScrollViewItem::SetEmission(Color color) {
    if (const Ref<Material> material = GetMaterial()) material->SetColor(kEmission, color);
}

void ScrollViewItem::StartMove(SlideType type) {
    if (startMove) return;
    if (type == SlideType::Right) desObj = neighbor.right;
    if (type == SlideType::Left) desObj = neighbor.left;
    // Without a neighbour on that side the page stays put, as it does for `Up` or `Down` before
    // any move to a side.
    if (!desObj) return;

    const Pose toData = desObj->GetPose();
    startMove = true;
    Tweens::Position(transform(), toData.position, kMoveSeconds)->SetEase(Ease::Linear);
    Tweens::Rotation(transform(), toData.rotation, kMoveSeconds)->SetEase(Ease::Linear);
    const auto setEmission = [this](Color color) { SetEmission(color); };
    Tweens::Value<Color>(Ref(this), GetPose().emission, toData.emission, kMoveSeconds, setEmission)
        ->SetEase(Ease::Linear)
        .OnCompleted([this] { startMove = false; });
}

void ScrollViewItem::SetGray(GameObject& page, bool gray) {
    const Ref<Renderer> renderer = page.GetComponent<Renderer>();
    if (!renderer) return;
    const Ref<ScrollViewItem> item = page.GetComponent<ScrollViewItem>();
    for (const Ref<Material>& material : {renderer->GetSharedMaterial(), item ? item->m_SharedMaterial : nullptr}) {
        if (material) material->SetFloat("_Gray", gray ? 1 : 0);
    }
}
