-- The player's settings: a developer's view of the frame rate and memory, the language, and a way to forget the chats.
local Settings = require("Base.Panel").Define("UI_Settings_Panel")

local Menu = require "Panels.Menu"
local cjson = require "cjson"

-- The launch reads the language from here; the bundles of the new one open at the next sign-in.
local GAME_SETTING = "GameSetting"

function Settings:OnOpen()
    self:BindClick("Window/Ok", self.Close)
    self:Get("Window/Developer", OrvoEngine.UI.Toggle).isOn = Menu:IsProfiling()
    self:BindClick("Window/Developer", function(_, _, isOn) Menu:ShowProfile(isOn) end)
    self:ListLanguages()
    self:BindClick("Window/ClearChats", function()
        FriendChatTools.DeleteFolderByName(tostring(LuaHelper.GetMe().Id))
        self:SetText("Window/Result", "Every chat is forgotten.")
    end)
end

function Settings:ListLanguages()
    local languages = LanguageMgr.Instance
    for _, language in ipairs(languages.SupportList:ToTable()) do
        local name = language.LanguageName
        self:Copy("Window/Languages/Language", name)
        self:SetText("Window/Languages/" .. name .. "/Label", language.Display)
        local toggle = self:Get("Window/Languages/" .. name, OrvoEngine.UI.Toggle)
        toggle:SetIsOnWithoutNotify(name == languages.LanguageName)
        self:BindClick("Window/Languages/" .. name, function(_, _, isOn)
            if isOn then Settings.Choose(name) end
        end)
    end
end

function Settings.Choose(language)
    LanguageMgr.Instance:SetSavedLanguage(language)
    local ok, setting = pcall(cjson.decode, PlayerPrefsX.GetString(GAME_SETTING, "{}"))
    setting = ok and type(setting) == "table" and setting or {}
    setting.LanguageType = language
    PlayerPrefsX.SetString(GAME_SETTING, cjson.encode(setting))
end

return Settings
