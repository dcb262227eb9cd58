#pragma once

#include "platform/scene/common.h"

namespace OrvoFramework {

/// Hands control from the launch to the client core.
class Main : public Component {
public:
    /// The first call makes the managers' object, and the start-up follows before its first frame.
    static void CreateGameManagerObj();

private:
    void OnFirstFrame() override;
};

/// For a scene that wakes its game manager and a skill object after a moment.
class LazyMain : public Component {
public:
    static void Describe(Fields<LazyMain>& fields) {
        fields.Add("gameManager", &LazyMain::gameManager).Add("skillObj", &LazyMain::skillObj);
    }

    Ref<GameObject> gameManager;
    Ref<GameObject> skillObj;

private:
    void OnFirstFrame() override { StartRoutine(ActivateLater()); }
    Routine ActivateLater();
};

}  // namespace OrvoFramework
