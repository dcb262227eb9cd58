#pragma once

#include "platform/scene/common.h"

/// The loading panel over an empty scene, or a fade through black.
enum class DisplayLoadingType { Scene, Fade };

/// Makes the scene of that name the active one, creating it if it is missing.
void ActivateEmptyScene(const std::string& name);

/// Puts up and takes down the screen that a scene switch works behind.
class LoadingManager {
public:
    /// Ends when the screen is up.
    static Routine Start(DisplayLoadingType LoadingType, float FadeDuration);
    static Routine Complete(DisplayLoadingType LoadingType, float FadeDuration);
    /// Closes the loading panel. The empty scene and a fade stay.
    static void Abort();

private:
    static Routine OpenPanel();

    static Ref<GameObject> uLoadingObject;
    static bool m_IsPanelWanted;  // one that arrives after an abort is closed
    static const engine::ClassState kClassState;
};
