/*
 * Defines a button that hands each state change on to further images, after the base class has
 * handled it. Each entry of _otherSprites pairs an image with its sprites for the states.
 */
#include "platform/scene/common.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"

using engine::SelectionState;

namespace {

/// A button that also swaps the sprites of further images with its state.
class SpriteButton : public engine::Button {
public:
    struct ButtonState {
        static void Describe(Fields<ButtonState>& fields) {
            fields.Add("Image", &ButtonState::Image).Add("State", &ButtonState::State);
        }

        Ref<engine::Image> Image;
        engine::SpriteState State;
    };

    static void Describe(Fields<SpriteButton>& fields) {
        fields.Include<Button>().Add("_otherSprites", &SpriteButton::_otherSprites);
    }

private:
    void DoStateTransition(SelectionState state, bool isInstant) override {
        Button::DoStateTransition(state, isInstant);
        for (const ButtonState& other : _otherSprites) {
            // The override takes effect at once, whatever isInstant says. Entries without an image
            // are skipped.
            if (other.Image) other.Image->SetOverrideSprite(other.State.For(state));
        }
    }

    std::vector<ButtonState> _otherSprites;
};

const RegisterComponent<SpriteButton> kSpriteButtonType("SpriteButton");

}  // namespace
