#include "launch/notices/notice_config.h"

#include "core/ui/panel_manager.h"
#include "core/util.h"
#include "launch/config/config_values.h"
#include "launch/config/repeated_fault.h"
#include "launch/launch_boxes.h"
#include "launch/string_const.h"
#include "platform/base/strings.h"
#include "services/preferences/player_prefs_x.h"

using namespace engine;
using namespace OrvoFramework;
using enum NoticeInfoType;
using Key = NoticeInfoValueEnum;

namespace {

constexpr const char* NoticePrefsKeyStr = "NoticePrefsKey";
constexpr const char* LoginNoticeDataTimeTickKey = "LoginNoticeDataTimeTick";
constexpr const char* kPackagedPanel = "UIPrefab/UI_ServerNotice_Panel";
constexpr const char* kBundledPanel = "UI_ServerNotice2_Panel";
/// A notice of this version is new every time.
constexpr const char* kNeverSeenVersion = "0.0.0";
constexpr int kComparedParts = 3;

/// One element of the stored preference.
struct NoticePrefsInfo {
    NoticeInfoType type;
    std::string version;
};

std::map<NoticeInfoType, std::string> m_PrefsVersionDic;
const ClassState kSeenVersionsState(m_PrefsVersionDic);

bool WasSeen(NoticeInfoType type, const std::string& version) {
    const auto seen = m_PrefsVersionDic.find(type);
    if (seen == m_PrefsVersionDic.end()) return false;
    if (!ConfigValues::IsVersion(version) || !ConfigValues::IsVersion(seen->second)) return version == seen->second;
    return Util::VersionCompare(seen->second, version, kComparedParts) >= 0 &&
           Util::VersionCompare(version, kNeverSeenVersion, kComparedParts) != 0;
}

}  // namespace

void NoticeConfig::_Parse(const FieldReader& data) {
    std::map<NoticeInfoType, NoticeInfo> notices;
    std::set<NoticeInfoType> active;
    // A file may repeat one fault in every entry, and each is then logged once for the whole file.
    RepeatedFault duplicates;
    RepeatedFault unreadable;
    const auto readInt = [&](const NoticeInfo& notice, Key key) {
        try {
            return notice.ReadInt(key);
        } catch (const Error& error) {
            unreadable.Add(Format("a notice's \"{0}\": {1}", key, error.what()));
            return 0;
        }
    };
    if (data.IsNull()) Log::Error("Notice Parse Error:base node is not list");
    for (const FieldReader& entry : data.IsNull() ? std::vector<FieldReader>() : data.Items()) {
        if (!entry.GetJson().is_object()) continue;
        const NoticeInfo notice(entry.GetJson());
        const auto type = static_cast<NoticeInfoType>(readInt(notice, Key::type));
        if (!notices.emplace(type, notice).second) {
            duplicates.Add(Format("ShowNoticeUI Error: Notice Type [{0}] is exist!", type));
        }
        if (readInt(notice, Key::show) == 1 && type > None && type < Num) active.insert(type);
    }
    duplicates.Report();
    unreadable.Report();
    NoticeDicByType = std::move(notices);
    m_NoticeExistFlag = std::move(active);
    LoadPrefs();
}

bool NoticeConfig::ShowNoticeUI(NoticeInfoType eNoticeType, ButtonAction kFunc, const std::string& sBtnStr,
                                const std::string& sBtnUrl, bool isManual) {
    const auto found = NoticeDicByType.find(eNoticeType);
    if (found == NoticeDicByType.end()) {
        Log::Error("ShowNoticeUI Error: can't find _eNoticeType[{0}]", eNoticeType);
        return false;
    }
    const NoticeInfo notice = found->second;
    // Holding one of these back would leave the player at an empty screen.
    const bool stopsLaunch = eNoticeType == CloseServerNotice || eNoticeType == ForceUpdateNotice;
    if (!IsDue(notice, isManual || stopsLaunch)) return false;

    if (notice.GetInt(Key::messagebox) == 1) {
        ShowInMessageBox(notice, std::move(kFunc), sBtnUrl);
    } else {
        const bool comesBeforeBundles = stopsLaunch || eNoticeType == UpdateNotice;
        FillPanel(comesBeforeBundles,
                  [=](NoticePanel& panel) { panel.ShowByNoticeInfo(notice, kFunc, sBtnStr, sBtnUrl); });
    }
    return true;
}

void NoticeConfig::ShowNoticeUICustom(const std::string& title, const std::string& content, const std::string& sBtnStr,
                                      const std::string& sBtnUrl, ButtonAction kFunc, bool skip) {
    FillPanel(false, [=](NoticePanel& panel) { panel.ShowByCustom(title, content, sBtnStr, sBtnUrl, kFunc, skip); });
}

void NoticeConfig::CloseNoticeUI() {
    if (const Ref<NoticePanel> panel = std::exchange(m_UI_Ctrl, nullptr)) panel->CloseUI();
}

bool NoticeConfig::IsDue(const NoticeInfo& notice, bool isManual) {
    if (notice.GetInt(Key::onceoneday) != 1) return true;
    const bool isNew = TakeNewVersion(notice);
    if (isManual) return true;
    if (!isNew && !PlayerPrefsX::ChecIsNewDayByKey(LoginNoticeDataTimeTickKey)) return false;
    PlayerPrefsX::SaveNowTickByKey(LoginNoticeDataTimeTickKey);
    return true;
}

bool NoticeConfig::TakeNewVersion(const NoticeInfo& notice) {
    const std::string version = notice.GetString(Key::noticeversion);
    if (version.empty() || WasSeen(notice.GetType(), version)) return false;
    SaveNoticeVersion(notice.GetType(), version);
    return true;
}

void NoticeConfig::ShowInMessageBox(const NoticeInfo& notice, ButtonAction kFunc, const std::string& sBtnUrl) {
    const bool hasOwnText = notice.GetInt(Key::stringconst) != 0;
    const std::string format =
        hasOwnText ? notice.GetString(Key::content) : StringConst::GetText(StringConst::kPatchFound);
    const std::optional<double> number = ParseDouble(sBtnUrl);
    const FormatArg value = number ? FormatArg(*number) : FormatArg(sBtnUrl);
    LaunchBoxes::ShowOk(FormatLeniently(format, {value}), [kFunc = std::move(kFunc)] {
        if (kFunc) kFunc(nullptr);
    });
}

void NoticeConfig::FillPanel(bool isPackaged, std::function<void(NoticePanel&)> fill) {
    if (m_UI_Ctrl && m_UI_Ctrl->IsOpen()) return fill(*m_UI_Ctrl);
    const auto onCreated = [this, fill = std::move(fill)](const Ref<GameObject>& panel) {
        m_UI_Ctrl = panel->GetComponent<NoticePanel>();
        fill(*m_UI_Ctrl);
    };
    PanelManager::CreatePanel(isPackaged ? kPackagedPanel : kBundledPanel, onCreated, isPackaged);
}

void NoticeConfig::SaveNoticeVersion(NoticeInfoType type, const std::string& ver) {
    m_PrefsVersionDic[type] = ver;
    SavePrefs();
}

void NoticeConfig::LoadPrefs() {
    m_PrefsVersionDic.clear();
    RunGuarded(NoticePrefsKeyStr, [] {
        for (const Json& entry : PlayerPrefsX::Get(NoticePrefsKeyStr)) {
            const NoticePrefsInfo seen = {entry.at("type"), entry.at("version")};
            m_PrefsVersionDic[seen.type] = seen.version;
        }
    });
}

void NoticeConfig::SavePrefs() {
    Json entries = Json::array();
    for (const auto& [type, version] : m_PrefsVersionDic) entries.push_back({{"type", type}, {"version", version}});
    PlayerPrefsX::Set(NoticePrefsKeyStr, entries);
}

void NoticeConfig::ClearNoticeVersion() {
    m_PrefsVersionDic.clear();
    PlayerPrefsX::DeleteKey(NoticePrefsKeyStr);
}
