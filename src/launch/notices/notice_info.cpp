/*
 * Turns the raw JSON of a notice into numbers and texts, looked up through enum keys whose
 * spelling in the file comes from the name tables here. The getters build on `MemberOf`, which
 * accepts nested objects and JSON written as text alike. Title, content and button text take a
 * detour through the translations first.
 */
#include "launch/notices/notice_info.h"

#include "launch/config/config_values.h"
#include "services/language/language_mgr.h"
#include "services/tables/config_row.h"

using namespace engine;
using enum NoticeInfoValueEnum;

namespace {

/// Null when there is none. An object may also be written as a text that holds its JSON.
Json MemberOf(const Json& value, const std::string& key) {
    // Parsing runs without exceptions: damaged text gives a discarded value, which contains no
    // key, so the lookup ends in null just as for a missing member.
    const Json object = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : value;
    return object.contains(key) ? object[key] : Json();
}

}  // namespace

EnumNames NamesOf(NoticeInfoType) {
    using enum NoticeInfoType;
    return {{"None", None},
            {"CloseServerNotice", CloseServerNotice},
            {"UpdateNotice", UpdateNotice},
            {"LoginNotice", LoginNotice},
            {"ForceUpdateNotice", ForceUpdateNotice},
            {"Num", Num}};
}

EnumNames NamesOf(NoticeInfoValueEnum) {
    return {{"type", type},
            {"show", show},
            {"skip", skip},
            {"title", title},
            {"content", content},
            {"btntext", btntext},
            {"multilingual", multilingual},
            {"url", url},
            {"onceoneday", onceoneday},
            {"messagebox", messagebox},
            {"noticeversion", noticeversion},
            {"stringconst", stringconst}};
}

int NoticeInfo::GetInt(NoticeInfoValueEnum key) const {
    int value = 0;
    // When `ReadInt` throws, the assignment never happens and `value` keeps its 0.
    RunGuarded(Format("a notice's \"{0}\"", key), [&] { value = ReadInt(key); });
    return value;
}

int NoticeInfo::ReadInt(NoticeInfoValueEnum key) const {
    return ConfigRow::ToInt(MemberOf(objDic, EnumToString(key)));
}

std::string NoticeInfo::GetString(NoticeInfoValueEnum key) const {
    const std::string name = EnumToString(key);
    if (key == title || key == content || key == btntext) {
        const Json languages = MemberOf(objDic, EnumToString(multilingual));
        const Json translated = MemberOf(MemberOf(languages, LanguageMgr::Instance().LanguageName()), name);
        // Only a null translation falls back to the notice's own text, so each of the three texts
        // falls back by itself: a language with a title but no content gives a translated title
        // above the untranslated content.
        if (!translated.is_null()) return ConfigValues::PlainText(translated);
    }
    return ConfigValues::PlainText(MemberOf(objDic, name));
}
