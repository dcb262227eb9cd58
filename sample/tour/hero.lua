-- The hero's sheet: the model is turned by a drag, the aura and the pedestal are sorted in front of the sheet, the tip
-- stays on the screen, and the camera that circles the hero shows in its corner.
local Player = require "tour.player"

local Vector2 = OrvoEngine.Vector2

local MODEL = "UI_Hero_Panel/Stage/Holder/HeroSheetModel"
local TURN_PIXELS = 160
local AURA_ORDER, PEDESTAL_ORDER = 150, 120  -- the panel's own canvas is at 100

return function()
    Player.GoTo("Hero")
    Player.See(MODEL)
    WaitForSeconds(1)
    Harness.SavePicture("hero")

    local doll = Player.See(MODEL):GetComponent(typeof(DollControl))
    local model = Player.Await("the hero's model", function() return doll.ModelObj end).transform
    WaitForSeconds(0.2)
    local facing = model.eulerAngles.y
    local stage = Harness.CenterOf(Player.See("UI_Hero_Panel/Stage"))
    Player.Drag(stage, stage + Vector2.New(TURN_PIXELS, 0), 0.1)
    Player.Await("the hero to turn", function() return math.abs(model.eulerAngles.y - facing) > 10 end)

    local function orderOf(path)
        return Player.See("UI_Hero_Panel/Stage/" .. path):GetComponent(typeof(OrvoEngine.Renderer)).sortingOrder
    end
    assert(orderOf("Aura") == AURA_ORDER and orderOf("Pedestal/Disc") == PEDESTAL_ORDER,
        "the aura and the pedestal are not sorted in front of the sheet")

    local view = Player.See("UI_Hero_Panel/Sheet/Around/View"):GetComponent(typeof(OrvoEngine.UI.RawImage))
    assert(view.texture, "the view of the circling camera is empty")

    Player.Tap("UI_Hero_Panel/Sheet/Info")
    Player.See("UI_Hero_Panel/Tip")
    WaitForSeconds(0.3)
    Harness.SavePicture("hero_turned")
    Player.Tap("UI_Hero_Panel/Sheet/Info")
    Player.SeeGone("UI_Hero_Panel/Tip")
end
