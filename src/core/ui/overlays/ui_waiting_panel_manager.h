#pragma once

#include "platform/scene/common.h"

/// Why the player waits. A reconnect shows a text, and goes before normal waits.
enum class FloatType { NETCONNECTING, NORMALWAITTING };

inline EnumNames NamesOf(FloatType) {
    return {{"NETCONNECTING", FloatType::NETCONNECTING}, {"NORMALWAITTING", FloatType::NORMALWAITTING}};
}

/// Counts the requests that wait for an answer. While there are any, input is blocked, and after a short delay the
/// waiting overlay shows. Until its panel has loaded, requests are ignored.
class UI_Waiting_Panel_Manager : public std::enable_shared_from_this<UI_Waiting_Panel_Manager> {
public:
    enum class NetConnectingState { NONE, SHOW, HIDE, CLOSED };

    static constexpr float default_delay = 0.5F;

    /// The first call starts loading the panel.
    static std::shared_ptr<UI_Waiting_Panel_Manager> GetInstance();

    void ShowUI(FloatType type, float delay = default_delay);
    void HideUI(FloatType type);
    /// Blocks input until the next hide, without counting and without showing anything.
    void ShowImageBG();

    void SetSilentMode(bool silent);
    void SetForceSilentMode(bool silent);

    /// Forgets all requests, and hides nothing.
    void ClearState();
    /// Hides the overlay and forgets the requests, if there are any.
    void CheckAndHideFloatUI();
    /// Closes the panel and drops the manager.
    void ClosedUI();

    void ShowFloatUI(float delay, bool isHideText);
    void HideFloatUI();

    NetConnectingState _netConnectingState = NetConnectingState::NONE;

private:
    void Init();
    void OnPanelLoaded(const Ref<GameObject>& panel);
    void Deactivate();
    bool IsSilent() const { return silent_mode || force_slient_mode; }

    static std::shared_ptr<UI_Waiting_Panel_Manager> m_instance;
    static const engine::ClassState kClassState;

    Ref<GameObject> UI_NetConnectingObject;
    Ref<GameObject> UI_NetConnectingObjectBG;
    Ref<GameObject> UI_NetConnectingObjectButtonCover;
    int normal_count = 0;
    int reconnect_count = 0;
    bool isLoadComplete = false;
    bool silent_mode = false;
    bool force_slient_mode = false;
};
