/*
 * Picks the lights that one object is drawn with and packs them into fixed arrays. Choose scores
 * the enabled lights whose mask has the object's layer, drops scores of 0 or less, and keeps the
 * first few after sorting.
 */
#include "platform/render/lighting/light_set.h"

#include "platform/render/lighting/light.h"
#include "platform/render/pipeline/enabled_list.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

// A lamp scores at most its intensity, so a sun of intensity 0.5, with 500, yields only to
// extremely bright lamps.
constexpr float kSunPrecedence = 1000;

/// 0 or less when the light does not reach the object.
float Importance(const Light& light, const Bounds& bounds) {
    if (light.type == LightType::Directional) return light.intensity * kSunPrecedence;
    const Vector3 position = light.transform().GetPosition();
    // Clamping the lamp's position to the box gives the nearest point of the box, so a lamp inside
    // has distance 0. With intensity 2, range 10 and distance 4 the score is 2 * (1 - 0.4) = 1.2.
    const float distance =
        Vector3::Distance(position, Vector3::Max(bounds.Min(), Vector3::Min(bounds.Max(), position)));
    return distance < light.range ? light.intensity * (1 - distance / light.range) : 0;
}

}  // namespace

LightSet LightSet::Choose(int layer, const Bounds& worldBounds) {
    std::vector<std::pair<float, const Light*>> reaching;
    for (const Light* light : EnabledList<Light>::All()) {
        const float importance = light->cullingMask.Has(layer) ? Importance(*light, worldBounds) : 0;
        if (importance > 0) reaching.emplace_back(importance, light);
    }
    std::ranges::stable_sort(reaching, std::greater(), [](const auto& entry) { return entry.first; });

    LightSet set;
    // Tiers up to 1 allow two lights, tier 2 three, and higher tiers four, which is kCapacity.
    const int most = std::clamp(Single<QualitySettings>().graphicsTier, 1, kCapacity - 1) + 1;
    set.count = std::min<int>(reaching.size(), most);
    for (int i = 0; i < set.count; ++i) {
        const Light& light = *reaching[i].second;
        // The w tells the kinds apart: 0 marks a direction towards a sun, 1 / range a lamp, which
        // HasLamps relies on.
        set.positions[i] = light.type == LightType::Directional
                               ? Vector4(-light.transform().GetForward(), 0)
                               : Vector4(light.transform().GetPosition(), 1 / light.range);
        set.colors[i] = Vector3(light.color.r, light.color.g, light.color.b) * light.intensity;
    }
    return set;
}

}  // namespace engine
