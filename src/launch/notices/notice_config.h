#pragma once

#include <map>
#include <set>

#include "launch/config/json_config_base.h"
#include "launch/notices/notice_panel.h"

/// "notice.json": holds one notice of each type, decides whether it is due, and shows it in a panel or a message box.
class NoticeConfig : public JsonConfigBase {
public:
    using ButtonAction = NoticePanel::ButtonAction;

    static NoticeConfig& Instance() { return Single<NoticeConfig>(); }

    /// Whether the file has an active notice of that type.
    bool CheckNoticeExist(NoticeInfoType type) const { return m_NoticeExistFlag.contains(type); }

    /// False when nothing is shown, and `kFunc` is then never called. A once-a-day notice is held back until the next
    /// day or version, unless `isManual` or it is one that stops the launch.
    bool ShowNoticeUI(NoticeInfoType eNoticeType, ButtonAction kFunc, const std::string& sBtnStr = {},
                      const std::string& sBtnUrl = {}, bool isManual = false);
    /// Free texts, in the panel from the bundles.
    void ShowNoticeUICustom(const std::string& title, const std::string& content, const std::string& sBtnStr,
                            const std::string& sBtnUrl, ButtonAction kFunc, bool skip);
    void CloseNoticeUI();

    // The version of each type's notice that the player has seen.
    static void SaveNoticeVersion(NoticeInfoType type, const std::string& ver);
    static void LoadPrefs();
    static void SavePrefs();
    static void ClearNoticeVersion();

private:
    void _Parse(const engine::FieldReader& data) override;

    static bool IsDue(const NoticeInfo& notice, bool isManual);
    static bool TakeNewVersion(const NoticeInfo& notice);
    static void ShowInMessageBox(const NoticeInfo& notice, ButtonAction kFunc, const std::string& sBtnUrl);
    void FillPanel(bool isPackaged, std::function<void(NoticePanel&)> fill);

    std::map<NoticeInfoType, NoticeInfo> NoticeDicByType;
    std::set<NoticeInfoType> m_NoticeExistFlag;
    Ref<NoticePanel> m_UI_Ctrl;
};
