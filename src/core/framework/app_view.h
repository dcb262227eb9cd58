#pragma once

#include "core/framework/view.h"

/// The debug view of a scene that has an object "GlobalGenerator". It listens to the update's messages.
class AppView : public View {
private:
    void OnCreate() override;
};
