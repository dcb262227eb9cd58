-- The hero's sheet on a screen wider than 2:1: the ribbon reaches the screen's edges, the stripe on it follows, and
-- the stage keeps its shape.
local Player = require "tour.player"

local WIDE_WIDTH, WIDE_HEIGHT = 2400, 1080
local NORMAL_WIDTH, NORMAL_HEIGHT = 1334, 750
local STAGE_SHAPE = 1.5
local SETTLE_SECONDS = 0.5  -- the open panels take the new size in the next frames

local function rectOf(path)
    return Player.See(path):GetComponent(typeof(OrvoEngine.RectTransform)).rect
end

return function()
    Player.GoTo("Gallery")
    Harness.SetScreenSize(WIDE_WIDTH, WIDE_HEIGHT)
    WaitForSeconds(SETTLE_SECONDS)
    Player.GoTo("Hero")
    Player.See("UI_Hero_Panel/Stage/Holder/HeroSheetModel")
    Player.Tap("UI_Hero_Panel/Sheet/Info")
    Player.See("UI_Hero_Panel/Tip")
    WaitForSeconds(1)
    Harness.SavePicture("hero_wide")

    local ribbon, stripe = rectOf("UI_Hero_Panel/Ribbon"), rectOf("UI_Hero_Panel/Ribbon/Stripe")
    -- The canvas keeps its height, so the screen is this wide in its units.
    local screenWidth = NORMAL_HEIGHT * WIDE_WIDTH / WIDE_HEIGHT
    assert(math.abs(ribbon.width - screenWidth) < 1, "the ribbon stops short of the wide screen's edges")
    assert(math.abs(stripe.height - ribbon.width) < 1, "the turned stripe does not follow the ribbon")
    local stage = rectOf("UI_Hero_Panel/Stage")
    assert(math.abs(stage.height / stage.width - STAGE_SHAPE) < 0.01, "the stage has lost its shape")

    Player.GoTo("Gallery")
    Harness.SetScreenSize(NORMAL_WIDTH, NORMAL_HEIGHT)
    WaitForSeconds(SETTLE_SECONDS)
end
