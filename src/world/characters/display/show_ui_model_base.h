#pragma once

#include "platform/render/lighting/light.h"
#include "world/characters/dolls/doll_control.h"

/// Helpers for panels that show models: lights, and dolls that are drawn into a raw image.
class ShowUIModelBase {
public:
    /// The doll's node and its model.
    using CompleteFunc = engine::Action<Ref<GameObject>, Ref<GameObject>>;

    static Ref<GameObject> UICanvasObj();
    static Ref<Transform> GetUICanvasSubTrans(std::string_view path);
    /// A sun for the models in textures, or else for those of side 1 or of the other side. None without a UI canvas.
    static Ref<engine::Light> CreateLight(int side, bool isRT);
    /// Gives the key of the doll's camera.
    static int CreateUIModelRTBase(int side, const std::string& modelName, int scale, Vector3 position, Vector3 euler,
                                   const Ref<Transform>& parent, int rtWidth, int rtHeight,
                                   const Ref<engine::RawImage>& rawImage, bool needMask,
                                   const CompleteFunc& onComplete);

    /// Added to the side in the names of those dolls.
    static int m_RT_side;
};
