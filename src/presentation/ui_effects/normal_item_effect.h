#pragma once

#include "platform/scene/common.h"
#include "platform/script/handles.h"

/// Tells a script, once, that its effect object was hidden or destroyed.
class NormalItemEffect : public Component {
public:
    /// The function gets the effect's id and the object.
    void Setup(int effect, engine::LuaFunction function);

private:
    void OnDisabled() override { Report(); }
    void OnDestroy() override { Report(); }
    void Report();

    int _effect = 0;
    engine::LuaFunction _luaFunc;
};
