/*
 * Turns each character of a string into a sprite id, gives it an image, lays the images side by
 * side from the left and fits its own width to the row. Images are made on demand as copies of the
 * first, and a shorter value hides the surplus ones for later use. Each frame the preferred widths
 * are compared with those last laid out, and a difference lays the row out again.
 */
#include "widgets/texts/ui_image_text.h"

#include "core/ui/tools/ui_tools.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/rect/rect_transform.h"

using namespace engine;

namespace {

const RegisterComponent<UIImageText> kUIImageTextType("UIImageText");

constexpr char Zero = '0';
constexpr int kHorizontal = 0;

}  // namespace

void UIImageText::Describe(Fields<UIImageText>& fields) {
    fields.Add("RawImg", &UIImageText::RawImg)
        .Add("_zeroSpriteId", &UIImageText::_zeroSpriteId)
        .Add("_atlasType", &UIImageText::_atlasType)
        .Add("_spacing", &UIImageText::_spacing)
        .Method("Reset", &UIImageText::Reset);
}

void UIImageText::Reset() {
    RawImg = GameObject::Create("Num", transform())->AddComponent<Image>();
    RawImg->SetPreserveAspect(true);
    RawImg->SetRaycastTarget(false);
    RectTransform::Of(RawImg->gameObject()).SetPivot({0, 0.5F});
}

void UIImageText::RequestSprite(Image& image, int spriteId) const {
    UITools::SetImageSprite(image, static_cast<int>(_atlasType), spriteId);
}

void UIImageText::SetSprite(int spriteId) {
    RequestSprite(*RawImg, spriteId);
    RawImg->SetNativeSize();
}

Image& UIImageText::ImageAt(size_t index) {
    // `RawImg` must be set by now; it becomes entry 0, and the others are copied from it.
    if (_imgs.empty()) _imgs.push_back(*RawImg);
    if (index == _imgs.size()) {
        // A digit that held the row would copy every digit before it, doubling the objects with each one.
        if (transform().IsChildOf(RawImg->transform())) {
            throw Error("UIImageText \"{0}\": its RawImg \"{1}\" holds the row itself", GetName(), RawImg->GetName());
        }
        _imgs.push_back(Instantiate(RawImg->gameObject(), transform())->GetComponent<Image>());
    }
    return *_imgs[index];
}

void UIImageText::SetValue(const std::string& val) {
    for (size_t i = 0; i < val.size(); ++i) {
        Image& image = ImageAt(i);
        image.SetEnabled(true);
        // With a `_zeroSpriteId` of 500, "7" asks for 507. Other characters shift in the same way:
        // "-" lies three before "0" and asks for 497.
        RequestSprite(image, _zeroSpriteId + val[i] - Zero);
    }
    // Index 0 is visited even while the pool is empty, so that an empty string also hides the
    // first image.
    for (size_t i = val.size(); i < std::max<size_t>(_imgs.size(), 1); ++i) ImageAt(i).SetEnabled(false);
    // The length of this list is the number of shown images, which keeps hidden ones out of
    // `LayOut` and `WidthsChanged`.
    _widths.assign(val.size(), 0);
    LayOut();
}

void UIImageText::LayOut() {
    float x = 0;
    for (size_t i = 0; i < _widths.size(); ++i) {
        if (!_imgs[i]) continue;
        _widths[i] = _imgs[i]->GetPreferredSize(kHorizontal);
        RectTransform::Of(_imgs[i]->gameObject()).SetInsetAndSizeFromParentEdge(RectEdge::Left, x, _widths[i]);
        x += _widths[i] + _spacing;
    }
    // Widths of 20 and 30 with a spacing of 4 put the digits at 0 and 24 and leave x at 58. The
    // gap after the last digit is taken off again, which gives 54.
    RectTransform::Of(gameObject()).SetSizeWithCurrentAnchors(kHorizontal, x - _spacing);
}

bool UIImageText::WidthsChanged() const {
    for (size_t i = 0; i < _widths.size(); ++i) {
        if (_imgs[i] && _imgs[i]->GetPreferredSize(kHorizontal) != _widths[i]) return true;
    }
    return false;
}

// A digit whose sprite was still loading had the width of the sprite before it, or none.
void UIImageText::OnFrame() {
    if (WidthsChanged()) LayOut();
}
