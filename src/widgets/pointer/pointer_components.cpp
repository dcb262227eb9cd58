/*
 * Registers two pointer components whose methods are defined in their headers.
 */
#include "widgets/pointer/pointer_trigger.h"
#include "widgets/pointer/ui_event.h"

namespace {

const RegisterComponent<PointerTrigger> kPointerTriggerType("PointerTrigger");
const RegisterComponent<UIEvent> kUIEventType("UIEvent");

}  // namespace
