#pragma once

#include <string>

#include "platform/scene/common.h"
#include "platform/script/handles.h"

/// Named taps that tell scripts which scene object the player touched.
class GesturesForLua {
public:
    /// `fun` gets the object whose collider a tap outside the UI hits. Throws for a name that is taken.
    static void AddClick(const std::string& name, engine::LuaFunction fun);
    static void RemoveClick(const std::string& name);
    /// Rays start at this object's camera; without one, taps do nothing.
    static void SetMainCamera(const Ref<GameObject>& cam);
    /// Removes every tap. The script host calls it when it closes.
    static void RemoveAll();
};
