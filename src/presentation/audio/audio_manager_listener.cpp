// The game's one listener.
#include "platform/audio/audio_listener.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/scene_manager.h"
#include "presentation/audio/audio_manager.h"

using namespace engine;

bool AudioManager::CameraModuleMode = true;
Ref<AudioListener> AudioManager::m_kListener;
const ClassState AudioManager::kClassState(CameraModuleMode, m_kListener);

void AudioManager::CreateListener() {
    // The listener is static, so while it lives a further call adds neither a second one nor a
    // second connection to SceneLoaded.
    if (m_kListener) return;
    m_kListener = GameObject::Create("AudioListener", transform())->AddComponent<AudioListener>();
    m_SceneLoaded = Scenes().SceneLoaded.Connect([this](Ref<Scene> scene, LoadSceneMode) { OnSceneLoaded(scene); });
}

void AudioManager::SetAudioListenerPosCameraModule(Vector3 position) {
    if (m_kListener && CameraModuleMode) m_kListener->transform().SetPosition(position);
}

void AudioManager::SetAudioListenerPos(Vector3 position) {
    if (m_kListener && !CameraModuleMode) m_kListener->transform().SetPosition(position);
}

void AudioManager::OnSceneLoaded(const Ref<Scene>& scene) {
    m_lastLoadedScene = scene;
    // Only a note is made here; the next OnFrame clears the flag and does the search, so it runs
    // once for a load and not in every frame.
    m_bTryRemoveAL = true;
}

void AudioManager::DisableOtherListeners() {
    if (!m_lastLoadedScene) return;
    for (const Ref<GameObject>& root : m_lastLoadedScene->GetRootGameObjects()) {
        for (const Ref<AudioListener>& listener : root->GetComponentsInChildren<AudioListener>()) {
            // The manager's own listener is spared, should it turn up in the search.
            if (listener != m_kListener) listener->SetEnabled(false);
        }
    }
    // The main camera may belong to another scene than the one just loaded, which the search above
    // would not reach.
    if (const auto camera = Camera::Main()) {
        if (const auto listener = camera->GetComponent<AudioListener>()) listener->SetEnabled(false);
    }
}
