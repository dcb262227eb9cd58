#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/format.h"
#include "services/language/text_type.h"

/// The localised texts, by kind and id, from the tables under "string/".
class LanguageService : public std::enable_shared_from_this<LanguageService> {
public:
    /// Made and loaded on first use. Throws when a table is no table; the next use then tries again.
    static std::shared_ptr<LanguageService> Instance();
    /// Drops the single instance, so that the next use reads the tables again.
    static void StaticClear();
    void Clear() { StaticClear(); }

    LanguageService() { SetLanguage(Default); }

    /// "ERROR_TEXT", after a warning, when there is no such text.
    std::string GetFromFile(TextType type, int id) const;
    /// Scripts may offer a default, but a missing text is meant to be seen.
    std::string GetFromFile(TextType type, int id, const std::string& /*DefaultStr*/) const {
        return GetFromFile(type, id);
    }
    /// Fills {0}, {1}, ... A text that does not take the arguments gives a red error text.
    std::string GetFromFileWithParam(TextType type, int id, const std::vector<engine::FormatArg>& args) const;

    const std::string& GetLanguage() const { return _language; }
    /// Also becomes the `Default`, and reloads every table.
    void SetLanguage(const std::string& language);
    static bool HasLanguage(const std::string& language);

    /// The names that `SetLanguage` takes without complaint.
    static std::vector<std::string> Languages;
    static std::string Default;

private:
    using Texts = std::unordered_map<int, std::string>;

    void ReadJosnFiles();
    void ReadTextAsset(TextType type, const std::string& configName);

    std::map<TextType, Texts> StringsByFile;
    std::string _language;
};
