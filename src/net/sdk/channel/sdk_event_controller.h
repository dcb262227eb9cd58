#pragma once

#include "platform/scene/common.h"

/// Sits on the object "sdk_receiver", and takes the channel SDK's notifications as messages by name.
class SDKEventController : public Component {
public:
    static void Describe(Fields<SDKEventController>& fields);
};
