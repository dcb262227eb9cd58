/*
 * Measures an object's content and sets the object's own size from it. The images and texts are
 * gathered on creation, then UpdateSize measures them on enabling, once more a frame later with
 * `DelayUpdate`, and on each frame with `NeedUpdate`. The gathered lists are not refreshed by
 * these passes, so a changed set of children needs ForceUpdate.
 */
#include "platform/scene/common.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

using namespace engine;

namespace {

/// Sizes its rectangle to the summed sizes of the images and texts below it, or else to its first child.
class PreferredAutoSize : public UiComponent {
public:
    static void Describe(Fields<PreferredAutoSize>& fields) {
        fields.Add("FindImage", &PreferredAutoSize::FindImage)
            .Add("FindText", &PreferredAutoSize::FindText)
            .Add("DefaultSize", &PreferredAutoSize::DefaultSize)
            .Add("Offset", &PreferredAutoSize::Offset)
            .Add("ApplyWidth", &PreferredAutoSize::ApplyWidth)
            .Add("ApplyHeight", &PreferredAutoSize::ApplyHeight)
            .Add("NeedUpdate", &PreferredAutoSize::NeedUpdate)
            .Add("DelayUpdate", &PreferredAutoSize::DelayUpdate)
            .Method("ForceUpdate", &PreferredAutoSize::ForceUpdate);
    }

    /// After images or texts have come or gone.
    void ForceUpdate() {
        // The lists must be renewed before OnEnabled measures them; that call also queues the
        // delayed pass again.
        OnCreate();
        OnEnabled();
    }

private:
    void OnCreate() override {
        UiComponent::OnCreate();
        if (FindImage) _imgs = gameObject().GetComponentsInChildren<Image>();
        if (FindText) _txts = gameObject().GetComponentsInChildren<Text>();
    }

    void OnEnabled() override {
        UpdateSize();
        // ForceUpdate can lead here while the object is inactive, and then no routine is started.
        if (DelayUpdate && gameObject().IsActiveInHierarchy()) StartRoutine(UpdateNextFrame());
    }

    void OnFrame() override {
        if (NeedUpdate) UpdateSize();
    }

    Routine UpdateNextFrame() {
        co_await NextFrame();
        UpdateSize();
    }

    void UpdateSize() {
        // The flags decide, not what was found: with `FindText` set and no text that counts, the
        // size is zero and not the first child's.
        const Vector2 gathered = FindImage || FindText ? SummedSize() : FirstChildSize();
        // Each axis is chosen on its own, and the offset is added to either source. With 120 by 30
        // gathered, a default of 200 by 50, only `ApplyWidth` set and an offset of 10 by 4, the
        // result is 130 by 54.
        const Vector2 size(ApplyWidth ? gathered.x : DefaultSize.x, ApplyHeight ? gathered.y : DefaultSize.y);
        rectTransform().SetSizeDelta(size + Offset);
    }

    Vector2 SummedSize() const {
        Vector2 sum;
        for (const Ref<Image>& image : _imgs) {
            // Widths and heights both add up: images of 40 by 20 and 60 by 30 give 100 by 50,
            // however they are arranged.
            if (Counts(image)) sum += image->rectTransform().GetRect().Size();
        }
        for (const Ref<Text>& text : _txts) {
            // A text counts with the size its content asks for, while an image counts with the
            // rectangle it has.
            if (Counts(text)) sum += Vector2(text->GetPreferredWidth(), text->GetPreferredHeight());
        }
        return sum;
    }

    // By the flags, since parents are enabled before their children.
    bool Counts(const Ref<Graphic>& graphic) const {
        // A reference may have become empty since the lists were gathered. The search for
        // components also returns those on this object itself, which are left out because their
        // rectangle is the one being set.
        return graphic && graphic->IsEnabled() && graphic->gameObject().IsActiveInHierarchy() &&
               &graphic->gameObject() != &gameObject();
    }

    Vector2 FirstChildSize() const {
        if (transform().GetChildCount() == 0) return {};
        // The first child is measured whether it is active or not.
        return RectTransform::Of(transform().GetChild(0).gameObject()).GetRect().Size();
    }

    bool FindImage = false;
    bool FindText = false;
    Vector2 DefaultSize;  // for an axis that is not applied
    Vector2 Offset;
    bool ApplyWidth = false;
    bool ApplyHeight = false;
    bool NeedUpdate = false;  // every frame
    bool DelayUpdate = true;  // once more, a frame after it is enabled
    std::vector<Ref<Image>> _imgs;
    std::vector<Ref<Text>> _txts;
};

const RegisterComponent<PreferredAutoSize> kPreferredAutoSizeType("PreferredAutoSize");

}  // namespace
