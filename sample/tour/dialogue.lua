-- The story is tapped through, and so is the tutorial that follows it.
local Player = require "tour.player"

local ANYWHERE = Player.OnScreen(0.45, 0.55)

return function()
    Player.GoTo("Dialogue")
    Player.See("Box/More")
    Harness.SavePicture("dialogue")
    Player.Await("the end of the story", function()
        Player.TapAt(ANYWHERE)
        return not OrvoEngine.GameObject.Find("Box/Line")
    end)

    Player.See("Arrow/Hint")
    WaitForSeconds(0.5)
    Harness.SavePicture("tutorial")
    Player.TapAt(Harness.CenterOf(Player.See("Take")))
    Player.SeeText("Purse/Amount", "50")
    WaitForSeconds(1.5)
    Player.TapAt(ANYWHERE)
    Player.See("Again")
end
