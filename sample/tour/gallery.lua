-- Every page of the gallery, by its tab; the page of extras is also tried by hand.
local Player = require "tour.player"

local Vector2 = OrvoEngine.Vector2

local EXTRAS = "UI_GalleryExtras_Panel/Tiles/"
local LONGEST_WORDS = 3  -- taps on the bubble until it holds its longest line
local CAPPED_WIDTH = 220

local function width(path)
    return Player.See(path):GetComponent(typeof(OrvoEngine.RectTransform)).rect.width
end

local function tryPads()
    Player.Tap(EXTRAS .. "Pad/Taps")
    Player.SeeText(EXTRAS .. "Pad/Taps/Count", "1 tap")
    assert(Player.Read(EXTRAS .. "Pad/Taps/Count") == "1 tap", "a single tap is counted in the plural")
    local drags = Harness.CenterOf(Player.See(EXTRAS .. "Pad/Drags"))
    Player.Drag(drags + Vector2.New(0, -40), drags + Vector2.New(0, 40), 0.1)
    Player.Await("the drag pad to count moves", function()
        return not Player.Read(EXTRAS .. "Pad/Drags/Count"):find("^0 ")
    end)
end

local function tryBlock()
    local behind = Player.See(EXTRAS .. "Block/Behind")
    local top = Harness.TopmostAt(Harness.CenterOf(behind))
    assert(top and top.name == "Block", "the unseen block lets the button be pressed")
    Player.Tap(EXTRAS .. "Block/Lift")
    Player.Tap(EXTRAS .. "Block/Behind")
    Player.SeeText(EXTRAS .. "Block/Caption", "pressed")
end

local function tryFitters()
    local banner = Player.See(EXTRAS .. "Scale/Wide/Banner").transform
    local wide = banner.localScale.x
    Player.Tap(EXTRAS .. "Scale/Wide")
    Player.Await("the banner to shrink in the narrow frame", function()
        return banner.parent.name == "Narrow" and banner.localScale.x < wide * 0.75
    end)

    local short = width(EXTRAS .. "Capped/Bubble")
    for _ = 1, LONGEST_WORDS do Player.Tap(EXTRAS .. "Capped/Bubble") end
    Player.Await("the bubble to reach its largest width", function()
        return width(EXTRAS .. "Capped/Bubble") == CAPPED_WIDTH
    end)
    assert(short < CAPPED_WIDTH, "the bubble was as wide as it can be from the start")
end

local function checkCurve()
    local column = Player.See(EXTRAS .. "Curve/Column").transform
    local x = function(row) return column:Find(row).position.x end
    assert(x("Ripple") > x("Ember") and x("Sprout") > x("Pebble"), "the column is not bent towards its middle")
end

local function tryExtras()
    tryPads()
    tryBlock()
    tryFitters()
    checkCurve()
    Player.Tap(EXTRAS .. "Sparks/Middle")
    Player.SeeText(EXTRAS .. "Sparks/Middle/Label", "Put out")
    WaitForSeconds(0.5)
    Harness.SavePicture("gallery_extras_tried")
end

return function()
    Player.GoTo("Gallery")
    local tabs = Player.See("UI_Gallery_Panel/Tabs").transform
    for index = 0, tabs.childCount - 1 do
        local tab = tabs:GetChild(index).gameObject
        if tab.activeSelf then
            Player.Tap("UI_Gallery_Panel/Tabs/" .. tab.name)
            WaitForSeconds(1)
            Harness.SavePicture("gallery_" .. tab.name:lower())
            if tab.name == "Extras" then tryExtras() end
        end
    end
end
