#include "binding/binding.h"
#include "services/preferences/daily_flag.h"
#include "services/preferences/player_prefs_x.h"

namespace {

void BindPreferences(script::Module& module) {
    module.Class<PlayerPrefsX>("PlayerPrefsX")
        .Constructor<>()
        .Function("DeleteKey", PlayerPrefsX::DeleteKey)
        .Function("HasKey", PlayerPrefsX::HasKey)
        .Function("Get", PlayerPrefsX::Get)
        .Function("Set", PlayerPrefsX::Set)
        .Function("ChecIsNewDayByKey", PlayerPrefsX::ChecIsNewDayByKey)
        .Function("SaveNowTickByKey", PlayerPrefsX::SaveNowTickByKey)
        .Function("GetString", PlayerPrefsX::GetString)
        .Defaults("")
        .Function("SetString", PlayerPrefsX::SetString)
        .Function("GetInt", PlayerPrefsX::GetInt)
        .Defaults(0)
        .Function("SetInt", PlayerPrefsX::SetInt);

    module.Library("DailyFlag")
        .Function("HasFlag", DailyFlag::HasFlag)
        .Function("SetFlag", DailyFlag::SetFlag)
        .StaticField("BeginTime", &DailyFlag::BeginTime)
        .StaticProperty("ZeroClickRemained", DailyFlag::ZeroClickRemained);
}

const RegisterBinding kPreferencesBinding(BindPreferences);

}  // namespace
