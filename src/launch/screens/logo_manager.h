#pragma once

#include "platform/scene/common.h"

/// The launcher scene's first component. It restores the stored settings, shows the splash once per process, and wakes
/// the object that carries `ResourceUpdateModule`.
class LogoManager : public Component {
public:
    static void Describe(Fields<LogoManager>& fields) {
        fields.Add("m_ResourceUpdate", &LogoManager::m_ResourceUpdate);
    }

private:
    void OnFirstFrame() override;
    void ShowLogoPanel();
    Routine StartUpdateAfterSplashIsDrawn();
    void StartUpdate();

    static bool isFirst;
    static const engine::ClassState kClassState;

    Ref<GameObject> m_ResourceUpdate;
};
