#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The six built-in languages, those of them that are supported now, and the current one. A language is known by the
/// device's name for it, such as "ChineseTraditional".
class LanguageMgr {
public:
    struct Config {
        std::string Language;
        std::string Display;                   // its own name, for menus
        std::string Variant;                   // of its bundles
        std::optional<std::string> SpVariant;  // a second variant; none for the built-in ones
    };
    using Configs = std::vector<std::shared_ptr<Config>>;

    static LanguageMgr& Instance();
    /// Starts with the languages of the package's settings, and picks one.
    LanguageMgr();

    /// A current language that is still supported stays. Otherwise the device's is taken if it is supported, and
    /// failing that, with `setDefault`, the first one.
    void SetSupport(const std::vector<std::string>& langs, bool setDefault = false);
    /// Any built-in language will do, supported or not.
    void SetSavedLanguage(const std::string& languageName);

    /// The index in the list; -1 when absent.
    int IsSupport(const std::string& language) const { return _IsSupport(language, m_SupportList); }
    int _IsSupport(const std::string& language, const Configs& list) const;
    std::optional<std::string> FindVariant(const std::string& langName, bool isSp = false) const;
    /// The variants of all other built-in languages. Throws for a language that is not built in.
    std::vector<std::string> GetUnusedVariant(const std::string& languageName) const;

    const std::string& Variant() const { return _curCfg->Variant; }
    const std::string& NormalVariant() const { return _curCfg->Variant; }
    const std::string& LanguageName() const { return _curCfg->Language; }
    /// A slot is null where its name matched no built-in language.
    const Configs& SupportList() const { return m_SupportList; }

private:
    std::shared_ptr<Config> FindBuiltIn(const std::string& name) const;

    Configs _totalLanguages;
    Configs m_SupportList;
    std::shared_ptr<Config> _curCfg;
};
