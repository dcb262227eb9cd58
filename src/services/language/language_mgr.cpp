/*
 * Knows the built-in languages, which of them are supported, and which one is current. The
 * constructor fills _totalLanguages first, because SetSupport looks names up there, and then picks
 * a current language from the packaged list. _totalLanguages, m_SupportList and _curCfg share the
 * same Config objects. Later calls to SetSupport or SetSavedLanguage can change the choice.
 */
#include "services/language/language_mgr.h"

#include <algorithm>

#include "launch/client.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/os/device.h"

using namespace engine;

namespace {

// The order matters: the first entry stands in when the package names no languages, and when
// SetSupport finds nothing better.
const LanguageMgr::Config kBuiltInLanguages[] = {
    {"Chinese", "中文", "cn"},
    {"ChineseSimplified", "中文(简体)", "cn"},
    {"ChineseTraditional", "中文(繁體)", "tw"},
    {"English", "English", "en"},
    {"Thai", "ภาษาไทย", "th"},
    {"Vietnamese", "Tiếng Việt", "vi"},
};

}  // namespace

LanguageMgr& LanguageMgr::Instance() {
    return Single<LanguageMgr>();
}

LanguageMgr::LanguageMgr() {
    for (const Config& language : kBuiltInLanguages) _totalLanguages.push_back(std::make_shared<Config>(language));
    std::vector<std::string> packaged = Client::ResourceClientInfo().Languages.value_or(std::vector<std::string>());
    // SetSupport ignores an empty list, which would leave _curCfg unset after construction.
    if (packaged.empty()) packaged = {kBuiltInLanguages[0].Language};
    SetSupport(packaged, true);
}

std::shared_ptr<LanguageMgr::Config> LanguageMgr::FindBuiltIn(const std::string& name) const {
    const int index = _IsSupport(name, _totalLanguages);
    return index < 0 ? nullptr : _totalLanguages[index];
}

void LanguageMgr::SetSupport(const std::vector<std::string>& langs, bool setDefault) {
    if (langs.empty()) return;
    m_SupportList.clear();
    for (const std::string& name : langs) {
        // An unknown name still adds a null entry, so the positions match those in `langs`. That
        // is why _IsSupport skips nulls.
        if (!m_SupportList.emplace_back(FindBuiltIn(name))) Log::Error("【Language】配置了不支持的语言：{0}", name);
    }

    const int deviceIndex = IsSupport(Device::Get().systemLanguage);
    // Without `setDefault`, a device language that is not in the list leaves the current language
    // alone.
    if (deviceIndex < 0 && !setDefault) return;
    // A current language that the new list still holds wins over the device's.
    if (_curCfg && IsSupport(_curCfg->Language) >= 0) return;
    // With English and Thai listed, a Thai device gives index 1, Thai; a device in another
    // language gives -1, raised to 0, English.
    _curCfg = m_SupportList[std::max(deviceIndex, 0)];
    // Entry 0 is null if its name was unknown; the first built-in language then takes its place.
    if (!_curCfg) _curCfg = _totalLanguages.front();
}

void LanguageMgr::SetSavedLanguage(const std::string& languageName) {
    // Looked up among the built-in languages, not in m_SupportList. An unknown name is logged and
    // changes nothing.
    const auto language = FindBuiltIn(languageName);
    if (!language) return Log::Error("找不到有效的语言配置：{0}", languageName);
    _curCfg = language;
}

int LanguageMgr::_IsSupport(const std::string& language, const Configs& list) const {
    const auto found =
        std::ranges::find_if(list, [&](const auto& entry) { return entry && entry->Language == language; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::optional<std::string> LanguageMgr::FindVariant(const std::string& langName, bool /*isSp*/) const {
    const auto language = FindBuiltIn(langName);
    return language ? std::optional(language->Variant) : std::nullopt;
}

std::vector<std::string> LanguageMgr::GetUnusedVariant(const std::string& languageName) const {
    const auto used = FindBuiltIn(languageName);
    // Throws, because an empty result would read as "no variant is unused".
    if (!used) throw Error("\"{0}\" is not a built-in language", languageName);

    std::vector<std::string> unused;
    for (const auto& language : _totalLanguages) {
        // A missing SpVariant becomes an empty text, which the test below leaves out.
        for (const std::string& variant : {language->Variant, language->SpVariant.value_or("")}) {
            const bool isUsed = variant.empty() || variant == used->Variant || variant == used->SpVariant;
            // Languages can share a variant, so it is added once, in table order. With variants
            // cn, cn, tw, en, th, vi and no SpVariant, using en gives cn, tw, th, vi.
            if (!isUsed && std::ranges::find(unused, variant) == unused.end()) unused.push_back(variant);
        }
    }
    return unused;
}
