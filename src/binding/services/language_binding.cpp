#include "binding/binding.h"
#include "services/language/language_mgr.h"
#include "services/language/language_service.h"

namespace {

using engine::LuaValue;

/// Scripts pass the arguments one by one, or as one table.
std::string GetWithArguments(const LanguageService& service, TextType type, int id, const engine::Variadic& values) {
    constexpr int kFirstValue = 3;
    const bool isTable = values.size() == 1 && values.front().IsTable();
    const engine::LuaValues given =
        isTable ? script::ReadArgument(kFirstValue, [&] { return values.front().AsTable().ToArray(); })
                : engine::LuaValues(values);
    std::vector<engine::FormatArg> arguments;
    for (size_t i = 0; i < given.size(); ++i) {
        const int position = kFirstValue + (isTable ? 0 : static_cast<int>(i));
        arguments.push_back(script::ReadArgument(position, [&] { return given[i].ToFormatArg(); }));
    }
    return service.GetFromFileWithParam(type, id, arguments);
}

void BindLanguageService(script::Module& module) {
    module.Enum<TextType>("TextType");
    module.Class<LanguageService>("LanguageService")
        .Constructor<>()
        .Method("GetFromFile", Pick<TextType, int>(&LanguageService::GetFromFile))
        .Method("GetFromFile", Pick<TextType, int, const std::string&>(&LanguageService::GetFromFile))
        .Method("GetFromFileWithParam", GetWithArguments)
        .Method("Clear", &LanguageService::Clear)
        .StaticField("Languages", &LanguageService::Languages)
        .StaticProperty("Instance", LanguageService::Instance)
        .StaticReadOnly("Default", &LanguageService::Default)
        .Property("Language", &LanguageService::GetLanguage, &LanguageService::SetLanguage);
}

void BindLanguageMgr(script::Module& module) {
    module.Class<LanguageMgr>("LanguageMgr")
        .Method("SetSavedLanguage", &LanguageMgr::SetSavedLanguage)
        .Method("SetSupport", &LanguageMgr::SetSupport)
        .Defaults(false)
        .Method("IsSupport", &LanguageMgr::IsSupport)
        .Method("_IsSupport", &LanguageMgr::_IsSupport)
        .Method("FindVariant", &LanguageMgr::FindVariant)
        .Defaults(false)
        .Method("GetUnusedVariant", &LanguageMgr::GetUnusedVariant)
        .StaticProperty("Instance", LanguageMgr::Instance)
        .Property("SupportList", &LanguageMgr::SupportList)
        .Property("Variant", &LanguageMgr::Variant)
        .Property("LanguageName", &LanguageMgr::LanguageName);

    using Config = LanguageMgr::Config;
    module.Class<Config>("LanguageMgr.Config")
        .Constructor<>()
        .Field("Display", &Config::Display)
        .Field("Variant", &Config::Variant)
        .Field("SpVariant", &Config::SpVariant)
        .ReadOnly("VariantName", &Config::Variant)
        .ReadOnly("LanguageName", &Config::Language);
}

const RegisterBinding kLanguageServiceBinding(BindLanguageService);
const RegisterBinding kLanguageMgrBinding(BindLanguageMgr);

}  // namespace
