#pragma once

#include <optional>

#include "core/ui/overlays/ui_fade_in_out_update.h"

/// Fades the screen to black (in) and back (out). At a fade's end the script function runs, and then the callback.
/// Until the panel has loaded, the latest request is held.
class UI_FadeInOut_Manager : public std::enable_shared_from_this<UI_FadeInOut_Manager> {
public:
    /// The first call starts loading the panel.
    static std::shared_ptr<UI_FadeInOut_Manager> GetInst();
    static bool IsExist() { return m_instance != nullptr; }

    void FadeIn(float _fFadeTime, engine::LuaFunction _kluaFunc = {}, engine::Action<> _kAction = {});
    void FadeOut(float _fFadeTime, engine::LuaFunction _kluaFunc = {}, engine::Action<> _kAction = {});
    /// Closes the panel and drops the manager. A fade under way never calls back.
    void CloseUI();

private:
    struct Request {
        decltype(&UI_FadeInOut_Update::FadeIn) fade;
        float time;
        engine::LuaFunction m_kLuaFunc;
        engine::Action<> m_kAction;
    };

    void Init();
    void Submit(Request request);
    void RunHeldRequest();

    static std::shared_ptr<UI_FadeInOut_Manager> m_instance;
    static const engine::ClassState kClassState;

    Ref<UI_FadeInOut_Update> m_UI_FadeInOut;
    std::optional<Request> m_HeldRequest;
};
