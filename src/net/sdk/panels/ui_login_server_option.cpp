#include "net/sdk/panels/ui_login_server_option.h"

#include "core/ui/bridge/sound_id.h"
#include "core/ui/ui_hooks.h"
#include "platform/base/strings.h"
#include "platform/ui/controls/toggle.h"

using namespace engine;

int UILoginServerOption::serverOptionId = 0;

namespace {

const ClassState kServerOptionState(UILoginServerOption::serverOptionId);
const RegisterComponent<UILoginServerOption> kServerOptionType("UILoginServerOption");

}  // namespace

void UILoginServerOption::OnCreate() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    if (toggle) m_Changes = toggle->ValueChanged.Connect([this](bool) { OnServerOptionToggleClick(); });
}

void UILoginServerOption::OnServerOptionToggleClick() {
    if (!GetComponent<Toggle>()->IsOn()) return;
    UIHooks::Get().PlaySoundEffect(SoundID::kButtonSound);
    serverOptionId = ParseInt(GetName()).value_or(serverOptionId);
}
