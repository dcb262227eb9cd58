-- The player's settings: a developer's view of the frame rate and memory, and a way to forget the chats.
local Settings = require("Base.Panel").Define("UI_Settings_Panel")

local Menu = require "Panels.Menu"

function Settings:OnOpen()
    self:BindClick("Window/Ok", self.Close)
    self:Get("Window/Developer", OrvoEngine.UI.Toggle).isOn = Menu:IsProfiling()
    self:BindClick("Window/Developer", function(_, _, isOn) Menu:ShowProfile(isOn) end)
    self:BindClick("Window/ClearChats", function()
        FriendChatTools.DeleteFolderByName(tostring(LuaHelper.GetMe().Id))
        self:SetText("Window/Result", "Every chat is forgotten.")
    end)
end

return Settings
