#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace engine {

enum class LightType { Directional, Point };

EnumNames NamesOf(LightType);

/// A sun that shines along its object's +Z axis, or a lamp at its object.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // where a lamp's light ends
    LayerMask cullingMask = LayerMask::Everything();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
