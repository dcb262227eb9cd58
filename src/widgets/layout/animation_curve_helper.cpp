#include "widgets/layout/animation_curve_helper.h"

#include "platform/render/screen.h"
#include "platform/ui/rect/rect_transform.h"

namespace {

const RegisterComponent<AnimationCurveHelper> kCurveHelperType("AnimationCurveHelper");

/// In world units, but for the row.
struct Column {
    int middleRow;  // of a long column
    float gap;
    float shift;
};

constexpr Column kOnTablet{3, 0.15F, 1.5F};
constexpr Column kOnPhone{4, 0.2F, 1.7F};
constexpr int kLongColumn = 7;
constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr float kDrop = 0.05F;
constexpr float kReach = 5;

}  // namespace

void AnimationCurveHelper::Describe(Fields<AnimationCurveHelper>& fields) {
    fields.Add("positionCurve", &AnimationCurveHelper::positionCurve)
        .Add("DebugMode", &AnimationCurveHelper::DebugMode);
}

bool AnimationCurveHelper::IsIpad() {
    return engine::Screen::GetWidth() * 3 <= engine::Screen::GetHeight() * 4;
}

void AnimationCurveHelper::CustomizedDebug(std::string_view input) const {
    if (DebugMode) Log::Info(input);
}

void AnimationCurveHelper::SetAnimationCurveData(const GameObject& midObj) {
    isIpad = IsIpad();
    midPosY = midObj.transform().GetPosition().y;
    GoList = transform().GetChildren();
    std::erase_if(GoList, [](const Ref<Transform>& child) { return !child->gameObject().IsActiveSelf(); });
    originalGoPos.clear();
    if (!GoList.empty()) Stack();
    isInit = true;
    CustomizedDebug(Format("{0} children around y {1}", GoList.size(), midPosY));
}

void AnimationCurveHelper::Stack() {
    const Column column = isIpad ? kOnTablet : kOnPhone;
    const auto count = static_cast<int>(GoList.size());
    const int middleRow = count >= kLongColumn ? column.middleRow : count / 2 + (count > 2 ? 1 : 0);
    const float height =
        engine::RectTransform::Of(GoList.front()->gameObject()).GetRect().height / kCanvasUnitsPerWorldUnit;
    for (int row = 0; row < count; ++row) {
        const float y = midPosY + height * (middleRow - row) - column.gap * row - kDrop;
        originalGoPos.emplace_back(GoList[row]->GetPosition().x, y);
        GoList[row]->SetPosition(Vector3(originalGoPos.back()));
    }
}

float AnimationCurveHelper::GetPositionX(float value) const {
    const float closeness = Mathf::Lerp(1, 0, value / kReach);
    return positionCurve.Evaluate(closeness * closeness / 2);
}

void AnimationCurveHelper::OnFrame() {
    if (!isInit) return;
    const float shift = (isIpad ? kOnTablet : kOnPhone).shift;
    for (size_t row = 0; row < GoList.size(); ++row) {
        if (!GoList[row]) continue;
        const float y = GoList[row]->GetPosition().y;
        GoList[row]->SetPosition({GetPositionX(std::abs(y - midPosY)) + originalGoPos[row].x - shift, y, 0});
    }
}
