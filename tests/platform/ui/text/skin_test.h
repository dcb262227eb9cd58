/*
 * Provides the fixture that puts copies of the skin's controls on the test canvas.
 */
#pragma once

#include "platform/assets/resources.h"
#include "platform/input/input_feed.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text/text.h"
#include "support/ui/ui_test.h"

/// A canvas to put the default skin's controls on.
class SkinTest : public UiTest {
protected:
    // Without a parent the copy goes on the canvas. The position is relative to the anchors that
    // the skin object brings, and one step runs before the component is returned.
    template <class Control>
    engine::Ref<Control> Add(const std::string& name, engine::Vector2 at = {},
                             engine::Ref<engine::Transform> parent = {}) {
        const auto original = engine::Resources::Load<engine::GameObject>("skin/" + name);
        const auto object = Instantiate(*original, parent ? parent : canvas->transform());
        engine::RectTransform::Of(*object).SetAnchoredPosition(at);
        Step();
        return object->GetComponent<Control>();
    }
};
