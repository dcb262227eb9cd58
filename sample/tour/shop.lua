-- The shop over the town: the news from the file server, two purchases, and the daily gift with its clock.
local Player = require "tour.player"

local SHOP = "UI_Shop_Panel/Window/"

return function()
    Player.Tap("UI_Menu_Panel/Open")
    Player.Tap("UI_Menu_Panel/List/Shop")
    Player.AwaitServer("the news", function() return not Player.Read(SHOP .. "News/Line"):find("Fetching", 1, true) end)
    Player.SeeText(SHOP .. "News/Line", "ferry")

    Player.Tap(SHOP .. "Goods/gems_60/Buy")
    Player.SeeText(SHOP .. "Result", "Paid: 60 gems")
    Player.SeeText(SHOP .. "Gems", "60")
    Player.Tap(SHOP .. "Goods/gems_330/Buy")
    Player.SeeText(SHOP .. "Result", "Paid: 330 gems")
    Player.SeeText(SHOP .. "Gems", "390")

    -- A gift taken on an earlier run today leaves only the clock.
    if OrvoEngine.GameObject.Find(SHOP .. "Gift/Take") then
        Player.Tap(SHOP .. "Gift/Take")
        Player.SeeText(SHOP .. "Gems", "410")
    end
    local clock = Player.See(SHOP .. "Gift/Clock")
    Player.Await("the clock to the next gift", function() return Player.Read(SHOP .. "Gift/Clock"):find("%d+:%d+") end)
    WaitForSeconds(0.5)
    Harness.SavePicture("shop")
    assert(clock.activeInHierarchy, "the clock to the next gift is hidden")
    Player.Tap(SHOP .. "Close")
    Player.SeeGone(SHOP .. "Close")
end
