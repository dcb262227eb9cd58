/*
 * Gives panels the means to show models: access to the UI canvas, lights restricted to one layer,
 * and dolls rendered into a raw image. Creating a doll returns its key at once, while the model's
 * objects arrive later through the callback.
 */
#include "world/characters/display/show_ui_model_base.h"

#include "core/ui/ui_manager.h"

using namespace engine;

int ShowUIModelBase::m_RT_side = 100;

namespace {

const ClassState kShowUIModelState(ShowUIModelBase::m_RT_side);

constexpr Vector3 kLightAngles = {35.432F, -97.789F, 162.126F};

// Drawing into a texture overrides the side: side 2 gives UI2 on screen but UIRT in a texture.
std::string_view LayerLitFor(int side, bool isRT) {
    if (isRT) return "UIRT";
    return side == 1 ? "UI" : "UI2";
}

}  // namespace

Ref<GameObject> ShowUIModelBase::UICanvasObj() {
    return UIManager::UICanvasObj();
}

Ref<Transform> ShowUIModelBase::GetUICanvasSubTrans(std::string_view path) {
    const Ref<GameObject> canvas = UICanvasObj();
    return canvas ? canvas->transform().Find(path) : nullptr;
}

Ref<Light> ShowUIModelBase::CreateLight(int side, bool isRT) {
    const Ref<GameObject> canvas = UICanvasObj();
    if (!canvas) return nullptr;
    // Each call adds another light, even for a side that has one already.
    const Ref<GameObject> object = GameObject::Create(Format("UILight_{0}", side), canvas->transform());
    object->transform().SetLocalEulerAngles(kLightAngles);
    const Ref<Light> light = object->AddComponent<Light>();
    light->cullingMask = LayerMask::GetMask({LayerLitFor(side, isRT)});
    return light;
}

int ShowUIModelBase::CreateUIModelRTBase(int side, const std::string& modelName, int scale, Vector3 position,
                                         Vector3 euler, const Ref<Transform>& parent, int rtWidth, int rtHeight,
                                         const Ref<RawImage>& rawImage, bool needMask, const CompleteFunc& onComplete) {
    // With the offset at 100, model "m01" on side 1 is named "m01_101_uidoll_rt". The sum is made
    // in 64 bits, so a large side cannot overflow.
    const std::string nodeName = Format("{0}_{1}_uidoll_rt", modelName, std::int64_t{side} + m_RT_side);
    // Holds its own copy of the callback, because loading may end after this function has
    // returned.
    const auto onLoaded = [onComplete](const Ref<DollControl>& doll) {
        onComplete(doll->GetDollObj(), doll->GetModelObj());
    };
    const Ref<DollControl> doll = DollControl::CreateDollAsync(
        modelName, scale, nodeName, parent, position, euler, DollTypeEnum::UIShowRt, /*addAgent=*/false,
        /*isUIShow=*/false, /*addCollider=*/false, onLoaded, /*useRT=*/true, rtWidth, rtHeight);
    doll->SetImageRT(rawImage, needMask);
    return doll->GetInstanceID();
}
