/*
 * Pointer events drive two images: the container is tinted while a picture hovers over it, and the
 * receiving image takes the dropped sprite. The picture is read from the Image of the object being
 * dragged, not from an icon that follows the pointer. Leaving and dropping both bring back the
 * colour saved in OnEnabled.
 */
#include "platform/scene/common.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/graphics/image.h"

using namespace engine;

namespace {

// Null if nothing is dragged, or if the dragged object has no Image.
Ref<Sprite> DraggedSprite(const PointerEventData& event) {
    const Ref<Image> image = event.pointerDrag ? event.pointerDrag->GetComponent<Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

/// Lights up while a picture is dragged over it, and shows the picture that is dropped on it.
class DropMe : public Component, public DropHandler, public PointerEnterHandler, public PointerExitHandler {
public:
    static void Describe(Fields<DropMe>& fields) {
        fields.Add("containerImage", &DropMe::containerImage)
            .Add("receivingImage", &DropMe::receivingImage)
            .Add("highlightColor", &DropMe::highlightColor);
    }

private:
    void OnEnabled() override {
        if (containerImage) normalColor = containerImage->GetColor();
    }

    void OnPointerEnter(PointerEventData& event) override {
        if (DraggedSprite(event)) Tint(highlightColor);
    }

    void OnPointerExit(PointerEventData&) override { Tint(normalColor); }

    void OnDrop(PointerEventData& event) override {
        // At a drop the pointer is still over the object, so no exit has restored the colour yet.
        Tint(normalColor);
        if (receivingImage && DraggedSprite(event)) receivingImage->SetOverrideSprite(DraggedSprite(event));
    }

    void Tint(Color color) const {
        if (containerImage) containerImage->SetColor(color);
    }

    Ref<Image> containerImage;
    Ref<Image> receivingImage;
    Color normalColor;
    Color highlightColor{1, 0.92F, 0.016F};
};

const RegisterComponent<DropMe> kDropMeType("DropMe");

}  // namespace
