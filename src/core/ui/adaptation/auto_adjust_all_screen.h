#pragma once

#include "platform/scene/common.h"
#include "platform/ui/rect/rect_transform.h"

enum class AllScreenAlignment { NONE, LEFT, RIGHT, LEFT_AND_RIGHT };

EnumNames NamesOf(AllScreenAlignment);

/// Marks an element that stays at the screen's edge, or spans the screen, when its panel is held to 2:1.
class AutoAdjustAllScreen : public Component {
public:
    static void Describe(Fields<AutoAdjustAllScreen>& fields) { fields.Add("Align", &AutoAdjustAllScreen::Align); }

    AllScreenAlignment Align = AllScreenAlignment::NONE;
};

/// On a screen wider than 2:1, holds the panel to a centred 2:1 area and moves its marked elements back to the edges.
void FitPanelToWideScreen(engine::RectTransform& panel);
