/*
 * Turns the component's frame and disable events into script calls; renaming the object changes
 * which script table receives them.
 */
#include "world/scenes/switching/ui_loading_update.h"

#include "core/util.h"

namespace {

const RegisterComponent<UI_Loading_Update> kLoadingUpdateType("UI_Loading_Update");

}  // namespace

void UI_Loading_Update::OnFrame() {
    OrvoFramework::Util::CallMethod(GetName(), "Update");
}

void UI_Loading_Update::OnDisabled() {
    OrvoFramework::Util::CallMethod(GetName(), "Close");
}
