/*
 * Clips an effect to the masks above it, in two stages driven by `OnFrame`. While the panel's
 * animation runs, each frame looks up the masks again and passes their common rectangle to the
 * graphics. In the first frame after it, the particles get their stencil test and scale, the
 * outermost mask gets a material that writes the same stencil value, and `isDone` ends the work
 * until the component is enabled again.
 */
#include "widgets/effects/effect_mask.h"

#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/render/particles/particle_system.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/rect_mask.h"

using namespace engine;

namespace {

const RegisterComponent<EffectMask> kEffectMaskType("EffectMask");

constexpr float kFullIconWidth = 100;
constexpr int kFirstStencilValue = 2;
constexpr int kStencilEqual = 3;
constexpr int kStencilAlways = 8;
constexpr const char* kMaskMaterial = "Material/UI_PSMask";

/// Makes the object write `stencil` wherever its rectangle is.
void MarkStencil(GameObject& maskObj, int stencil) {
    const Ref<Material> original = Resources::Load<Material>(kMaskMaterial);
    if (!original) throw Error("the package has no {0}", kMaskMaterial);
    Ref<Image> image = maskObj.GetComponent<Image>();
    const bool hasSetMaskMat = image && image->GetMaterial()->GetName() == original->GetName();
    // The loaded material is copied so that its own stencil value stays as it is. An object marked
    // earlier keeps its material and only takes the new value.
    const Ref<Material> material = hasSetMaskMat ? image->GetMaterial() : original->Copy();
    material->SetInt("_Stencil", stencil);
    if (!image) {
        // An image that is only there to mark the area must not show.
        image = maskObj.AddComponent<Image>();
        image->SetRaycastTarget(false);
        material->SetInt("_ColorMask", 0);
    }
    image->SetMaterial(material);
}

}  // namespace

void EffectMask::Describe(Fields<EffectMask>& fields) {
    fields.Add("maskMode", &EffectMask::maskMode);
}

Rect EffectMask::ComputeJoinRect(const Rect& r1, const Rect& r2) {
    // Spans of 0 to 100 and 50 to 200 give 50 to 100; a further mask at 300 to 400 then leaves 50
    // to 100 as it is.
    return IsRectOverlap(r1, r2) ? r1.Intersection(r2) : r1;
}

EffectMask::Surroundings EffectMask::LookAround() const {
    Surroundings above;
    const GameObject& parent = transform().GetParent()->gameObject();
    // The search starts at the parent, so a mask on this object itself does not count. It goes
    // outwards, so the last one assigned is the outermost.
    for (const Ref<RectMask>& mask : parent.GetComponentsInParent<RectMask>()) {
        above.maskObj = mask->gameObject();
        above.cachedRect = ComputeJoinRect(above.cachedRect.value_or(mask->GetCanvasRect()), mask->GetCanvasRect());
    }
    const Ref<Animator> animator = parent.GetComponentInParent<Animator>();
    // `normalizedTime` passes 1 when the state has run through once, so a looping state delays the
    // effect for one round only.
    above.isAnimating = animator && animator->IsEnabled() && animator->GetCurrentStateInfo().normalizedTime < 1;
    const Ref<Canvas> canvas = parent.GetComponentInParent<Canvas>();
    above.stencil = canvas ? canvas->GetSortingLayerValue() + kFirstStencilValue : 0;
    return above;
}

void EffectMask::OnFrame() {
    if (isDone || !transform().GetParent()) return;
    const Surroundings above = LookAround();
    for (const Ref<Graphic>& graphic : gameObject().GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->SetClipRect(above.cachedRect);
    }
    if (above.isAnimating) return;

    // Set before the work, so that a missing mask material throws once and not in every frame.
    isDone = true;
    PrepareParticles(above);
    if (above.maskObj) MarkStencil(*above.maskObj, above.stencil);
}

void EffectMask::PrepareParticles(const Surroundings& above) {
    for (const auto& particles : gameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        const Ref<Material> material = particles->GetMaterial();
        // Without a mask no stencil is written for these particles, so they must pass whatever the
        // buffer holds.
        material->SetInt("_StencilComp", above.maskObj ? kStencilEqual : kStencilAlways);
        material->SetInt("_Stencil", above.stencil);
        if (maskMode == MaskMode::ICON) ScaleOnce(particles->transform());
    }
}

void EffectMask::ScaleOnce(Transform& object) {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect || std::ranges::count(scaledObject, Ref(&object), &Scaled::object) > 0) return;
    // A rectangle 50 wide gives 0.5, so an object with a scale of 2 ends up at 1.
    const float extraScale = rect->GetRect().width / kFullIconWidth;
    scaledObject.push_back({object, object.GetLocalScale()});
    object.SetLocalScale(object.GetLocalScale() * extraScale);
}

void EffectMask::OnDisabled() {
    // Emptying the list lets the next enabling scale again, from the restored scale and with the
    // width of that time.
    for (const Scaled& scaled : std::exchange(scaledObject, {})) {
        if (scaled.object) scaled.object->SetLocalScale(scaled.ownScale);
    }
}
