#pragma once

#include "platform/scene/game_object.h"

/// A component that is set up as a game would have it: from a new copy of the `choice`th template or scene of the
/// sample that uses one, counting round. None when nothing does.
engine::Ref<engine::Component> FurnishWith(const std::string& componentName, int choice);
