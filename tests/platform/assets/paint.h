#pragma once

#include "platform/scene/asset.h"
#include "platform/scene/common.h"

/// An asset type as a later layer would add one. "X.paint.json" holds one; "X.palette" is baked from the list of names
/// in "X.names" and gives a paint for each.
class Paint : public engine::Asset {
public:
    static void Describe(Fields<Paint>& fields) {
        fields.Add("shade", &Paint::shade).Add("undercoat", &Paint::undercoat);
    }

    int shade = 0;
    Ref<Paint> undercoat;
};

class Painted : public Component {
public:
    static void Describe(Fields<Painted>& fields) { fields.Add("paint", &Painted::paint).Add("part", &Painted::part); }

    Ref<Paint> paint;
    Ref<Transform> part;
};
