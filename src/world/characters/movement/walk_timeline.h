#pragma once

#include "platform/scene/common.h"
#include "world/characters/pending_load.h"

/// The looping timeline of dust and footsteps that plays on the own player's model while it walks. Its template is
/// loaded at the first walk.
class WalkTimeline {
public:
    void Start(GameObject& model, const std::string& timelineName);
    void Stop(bool force);
    /// Stops gently and gives the template back. The owner must call it before it goes.
    void Release();

    bool IsRunning() const { return static_cast<bool>(m_WalkCMT); }

private:
    void Request(const std::string& timelineName);
    void Play();

    std::string m_RequestedName;
    PendingLoad m_Load;
    bool isLoadMoveCmt = false;
    Ref<GameObject> m_Walker;  // none while it stands
    Ref<Component> m_WalkCMT;
};
