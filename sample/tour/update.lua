-- The mirror holds a newer version, which the client offers, downloads and then runs.
local Player = require "tour.player"

local GameObject = OrvoEngine.GameObject

-- The bar moves once a second, and on loopback the whole patch takes less.
local function hasBarMoved()
    Harness.SkipTime(1)
    local status = Player.Read("Progress/Status")
    return status:find("M/") and not status:find("0.00M/", 1, true)
end

return function()
    Player.AwaitServer("the offer of a patch", function() return GameObject.Find("Buttons/Ok") end)
    Harness.SavePicture("update_offer")
    Player.Tap("Buttons/Ok")

    Player.AwaitServer("the first bundles", hasBarMoved)
    Harness.SavePicture("update")

    Player.AwaitServer("the end of the update", function() return not GameObject.Find("Progress/Status") end)
    local version = Player.AwaitGame("Tables and Tables.Get('client/client')[1].version")
    assert(version == Harness.PatchVersion, "the game runs the tables of version " .. version)
end
