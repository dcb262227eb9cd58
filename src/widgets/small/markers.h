#pragma once

#include "platform/scene/common.h"

// Components without behaviour, which mark objects or hold a reference for scripts.

/// Names the object that highlights this one.
class HighLightHelper : public Component {
public:
    static void Describe(Fields<HighLightHelper>& fields) {
        fields.Add("highlight_obj", &HighLightHelper::highlight_obj);
    }

    Ref<GameObject> highlight_obj;
};

/// Marks the tick that shows a backpack item is chosen for sale.
class BackPackItemSaleSelect : public Component {};

/// Keeps timelines from replacing the materials of this object's skinned mesh.
class MatExcept : public Component {};
