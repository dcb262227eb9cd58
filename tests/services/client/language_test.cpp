/*
 * Tests texts in several languages and the judging of names and chat, on the data the client
 * loads. Scripts ask the language service for texts by type and id, a label fills itself, and the
 * language manager picks a variant from the supported languages, the current one and the device's.
 */
#include "platform/os/device.h"
#include "platform/ui/text/text.h"
#include "services/language/language_mgr.h"
#include "support/client/client_test.h"

using namespace engine;

namespace {

using Languages = ClientTest;

TEST_F(Languages, AScriptReadsAndFillsTextsFromTheBundles) {
    // Parameters may be passed one by one or in a table. Without them the text itself becomes a
    // red error message. An unknown id gives ERROR_TEXT even when a default is passed, and so does
    // an unknown type.
    RunLua(R"lua(
        local texts = LanguageService.Instance
        check(texts:GetFromFile(TextType.INTERFACE, 19), "d")
        check(texts:GetFromFileWithParam(TextType.ITEM, 1, 3, "apples"), "You found 3 apples")
        check(texts:GetFromFileWithParam(TextType.ITEM, 1, { 2.5, "loaves" }), "You found 2.5 loaves")
        check(texts:GetFromFileWithParam(TextType.ITEM, 1), "<color=red>GetFromFileWithParam Error:ITEM,1</color>")
        check(texts:GetFromFile(TextType.ITEM, 404, "default"), "ERROR_TEXT")
        check(texts:GetFromFile(TextType.DESC, 1), "ERROR_TEXT")
    )lua");
    EXPECT_EQ(log.TakeErrors("GetFromFileWithParam Error:ITEM,1"), 1);
    EXPECT_TRUE(log.Has("ITEM Localization ID Not Found : 404"));
    EXPECT_TRUE(log.Has("Localization Type Not Found : DESC"));
    EXPECT_TRUE(log.Has("stack traceback"));

    const Ref<GameObject> label = Make(R"({"Text": {}, "LanguageText": {"Type": "INTERFACE", "ID": 18}})");
    Step();
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "h");
}

TEST_F(Languages, ASupportedCurrentLanguageWinsOverTheDevicesAndThatOverTheFirst) {
    LanguageMgr& languages = LanguageMgr::Instance();
    Device::Get().systemLanguage = "English";
    // The steps build on each other, so their order matters. At first the variant stays "en",
    // though Thai alone is supported, until setDefault turns it to "th". Thai then holds against
    // the device's English while it is supported; once it is not, English wins over Vietnamese,
    // which stands first. An unknown name logs an error and ends at "cn".
    const struct {
        std::vector<std::string> supported;
        bool setDefault;
        const char* variant;
    } steps[] = {
        {{"Thai"}, false, "en"},
        {{"Thai"}, true, "th"},
        {{"English", "Thai"}, false, "th"},
        {{"Vietnamese", "English"}, false, "en"},
        {{"Klingon"}, true, "cn"},
    };
    for (const auto& step : steps) {
        languages.SetSupport(step.supported, step.setDefault);
        EXPECT_EQ(languages.Variant(), step.variant);
    }
    EXPECT_EQ(log.TakeErrors("Klingon"), 1);
    EXPECT_THAT(languages.GetUnusedVariant("English"), testing::ElementsAre("cn", "tw", "th", "vi"));
}

TEST_F(Languages, NamesAndChatAreJudgedByTheTables) {
    // A name fails for an emoji or for a listed word inside it, while chat is kept and gets one
    // asterisk for each character of the word.
    RunLua(R"lua(
        local helper = OrvoFramework.LuaHelper
        check(helper.IsValidName("小明Ann"), true)
        check(helper.IsValidName("Ann😀"), false)
        check(helper.IsValidName("大笨蛋"), false)
        check(helper.FilterWord("你是笨蛋吗"), "你是**吗")
    )lua");
}

}  // namespace
