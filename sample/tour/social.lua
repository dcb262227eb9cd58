-- A chat line kept over a reopening of the chat, and the settings: the developer's frame rate, forgetting chats, and
-- another language for the next sign-in.
local Player = require "tour.player"

local CHAT = "UI_Chat_Panel/Window/"
local SETTINGS = "UI_Settings_Panel/Window/"
local SAID, KEPT = "See you at the idiot statue", "See you at the ***** statue"
local NEXT_LANGUAGE = "ChineseSimplified"  -- from the next sign-in; the stop "words" looks at it

local function looksAlike(first, second)
    local colorOf = function(path) return Player.See(path):GetComponent(typeof(OrvoEngine.UI.Image)).color end
    local one, other = colorOf(first), colorOf(second)
    return one.r == other.r and one.g == other.g and one.b == other.b
end

local function openWindow(name)
    Player.Tap("UI_Menu_Panel/Open")
    Player.Tap("UI_Menu_Panel/List/" .. name)
end

return function()
    openWindow("Chat")
    Player.Type(CHAT .. "Entry", SAID)
    Player.Tap(CHAT .. "Send")
    Player.SeeText(CHAT .. "History/Lines", KEPT)
    Player.Tap(CHAT .. "Close")
    Player.SeeGone(CHAT .. "Close")
    openWindow("Chat")
    Player.SeeText(CHAT .. "History/Lines", KEPT)
    Harness.SavePicture("chat")
    Player.Tap(CHAT .. "Friends/Maren")
    Player.SeeText(CHAT .. "Title", "Maren")
    assert(looksAlike(CHAT .. "Friends/Rowan", CHAT .. "Friends/Tobin"), "the friends not talked to differ")
    assert(not looksAlike(CHAT .. "Friends/Maren", CHAT .. "Friends/Rowan"), "the friend talked to looks like the others")
    Player.Tap(CHAT .. "Close")

    openWindow("Settings")
    Player.Tap(SETTINGS .. "Developer")
    Player.SeeText("UI_Menu_Panel/Profile", "fps")
    Player.Tap(SETTINGS .. "ClearChats")
    Player.SeeText(SETTINGS .. "Result", "forgotten")
    Player.SeeText(SETTINGS .. "Ok/Label", "OK")
    Harness.SavePicture("settings")
    Player.Tap(SETTINGS .. "Developer")
    Player.SeeGone("UI_Menu_Panel/Profile")
    Player.Tap(SETTINGS .. "Languages/" .. NEXT_LANGUAGE)
    Player.Tap(SETTINGS .. "Ok")
    Player.SeeGone(SETTINGS .. "Ok")

    openWindow("Chat")
    Player.Await("the chat to be forgotten", function() return Player.Read(CHAT .. "History/Lines") == "" end)
    Player.Tap(CHAT .. "Close")
end
