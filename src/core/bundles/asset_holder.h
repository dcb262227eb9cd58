#pragma once

#include "platform/scene/common.h"

/// Holds a template, and makes one copy of it when first asked.
class AssetHolder : public Component {
public:
    static void Describe(Fields<AssetHolder>& fields);

    /// The copy, made under `_tParent` if there is none yet. None when `Asset` is no template.
    Ref<GameObject> GetGameObject(const Ref<Transform>& _tParent);
    Ref<GameObject> GetGameObject() { return GetGameObject(transform()); }
    /// Stretches the copy over its parent's rectangle.
    void FillRectParent();

    Ref<engine::Object> Asset;

private:
    Ref<GameObject> _goInst;
};
