#include "core/ui/adaptation/update_match_width_or_height.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas_scaler.h"

using namespace engine;

namespace {

const RegisterComponent<UpdateMatchWidthOrHeight> kUpdateMatchType("UpdateMatchWidthOrHeight");

float NonZero(float scale, std::string_view complaint) {
    if (scale != 0) return scale;
    Log::Error("{0}", complaint);
    return 1;
}

}  // namespace

std::optional<Vector2> MatchScreen(CanvasScaler& scaler) {
    const Vector2 reference = scaler.referenceResolution;
    if (!(reference.x > 0 && reference.y > 0)) return std::nullopt;
    const Vector2 screen = Screen::GetRect().Size();
    const float widthScale = NonZero(screen.x / reference.x, "m_ScreenWidthScale = 0!!");
    const float heightScale = NonZero(screen.y / reference.y, "m_ScreenHeightScale = 0!!");
    scaler.matchWidthOrHeight = widthScale >= heightScale ? 1 : 0;
    return Vector2(widthScale, heightScale);
}

void UpdateMatchWidthOrHeight::SetMatchWidthOrHeight() {
    if (const auto scaler = gameObject().GetComponentInChildren<CanvasScaler>()) MatchScreen(*scaler);
}
