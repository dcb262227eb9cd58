-- Chats with friends. Each friend's lines are kept in a chat file of the signed-in player, and the list of friends
-- talked to last in the local caches, so both are there again after a restart.
local Chat = require("Base.Panel").Define("UI_Chat_Panel")

local cjson = require "cjson"

local FRIENDS = { "Rowan", "Maren", "Tobin" }
local CHAT_FOLDER = "friends"
local CACHE_FOLDER, RECENT_FILE = "chat", "recent.json"
local SHOWN_LINES = 12
-- The friend talked to keeps the button's own blue; the others are dimmed.
local TALKING_COLOR = OrvoEngine.Color.New(0.2, 0.47, 0.88, 1)
local OTHER_COLOR = OrvoEngine.Color.New(0.22, 0.27, 0.37, 1)

local function playerFolder()
    return tostring(LuaHelper.GetMe().Id)
end

local function chatFile(friend)
    return FriendChatTools.GetChatFileName(friend .. ".json", CHAT_FOLDER, playerFolder())
end

local function readList(text)
    local ok, list = pcall(cjson.decode, text)
    return ok and type(list) == "table" and list or {}
end

function Chat:OnOpen()
    self:BindClick("Window/Close", self.Close)
    self:BindClick("Window/Send", self.Send)
    for _, friend in ipairs(FRIENDS) do
        self:Copy("Window/Friends/Friend", friend)
        self:SetText("Window/Friends/" .. friend .. "/Label", friend)
        self:BindClick("Window/Friends/" .. friend, function() self:Talk(friend) end)
    end
    local cache = FileCacheManager.Instance
    self.recentFile = cache:GetFilePath(CACHE_FOLDER, RECENT_FILE)
    self:Talk(readList(cache:GetContent(self.recentFile))[1] or FRIENDS[1])
end

function Chat:Talk(friend)
    self.friend, self.lines = friend, readList(FriendChatTools.ReadChatHistory(chatFile(friend)))
    self:SetText("Window/Title", "Chat with " .. friend)
    for _, name in ipairs(FRIENDS) do
        local color = name == friend and TALKING_COLOR or OTHER_COLOR
        self:Get("Window/Friends/" .. name, OrvoEngine.UI.Image).color = color
    end
    self:ShowLines()
end

function Chat:ShowLines()
    local first = math.max(1, #self.lines - SHOWN_LINES + 1)
    self:SetText("Window/History/Lines", table.concat(self.lines, "\n", first))
end

-- What is said passes the word filter before it is shown or kept.
function Chat:Send()
    local field = self:Get("Window/Entry", OrvoEngine.UI.InputField)
    local line = Str.DeleteInvalidChar(field.text)
    if line == "" then return end
    field.text = ""
    table.insert(self.lines, LuaHelper.GetMe().NickName .. ": " .. LuaHelper.FilterWord(line))
    FriendChatTools.WriteChatHistory(chatFile(self.friend), cjson.encode(self.lines))
    self:KeepRecent()
    self:ShowLines()
end

-- The friend talked to last comes first.
function Chat:KeepRecent()
    local recent = { self.friend }
    for _, friend in ipairs(readList(FileCacheManager.Instance:GetContent(self.recentFile))) do
        if friend ~= self.friend then table.insert(recent, friend) end
    end
    FileCacheManager.Instance:WriteContent(self.recentFile, cjson.encode(recent))
end

return Chat
