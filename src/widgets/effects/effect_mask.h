#pragma once

#include <optional>

#include "platform/scene/common.h"

/// Sits on an effect inside a clipped panel. It cuts the effect's graphics to the rectangle masks above, and its
/// particles, by the stencil, to the outermost of them. It acts once, when the panel's opening animation is over.
class EffectMask : public Component {
public:
    /// `ICON` also scales the particles with the width of this object's rectangle, 100 being the full size.
    enum class MaskMode { ICON, OTHER };

    static void Describe(Fields<EffectMask>& fields);

    /// The common part; `r1` itself when they do not overlap.
    static Rect ComputeJoinRect(const Rect& r1, const Rect& r2);
    static bool IsRectOverlap(const Rect& r1, const Rect& r2) { return r1.Overlaps(r2); }

private:
    /// What one walk up the hierarchy finds.
    struct Surroundings {
        Ref<GameObject> maskObj;  // the outermost
        std::optional<Rect> cachedRect;
        bool isAnimating = false;
        int stencil = 0;
    };

    struct Scaled {
        Ref<Transform> object;
        Vector3 ownScale;
    };

    void OnEnabled() override { isDone = false; }
    void OnDisabled() override;
    void OnFrame() override;

    Surroundings LookAround() const;
    void PrepareParticles(const Surroundings& above);
    void ScaleOnce(Transform& object);

    MaskMode maskMode = MaskMode::ICON;
    bool isDone = false;
    std::vector<Scaled> scaledObject;
};

inline EnumNames NamesOf(EffectMask::MaskMode) {
    return {{"ICON", EffectMask::MaskMode::ICON}, {"OTHER", EffectMask::MaskMode::OTHER}};
}
