-- The gallery's page of odds and ends: effects on several nodes, bare pointer events, an unseen block, two fitters and
-- a column bent along a curve.
local Extras = require("Base.Panel").Define("UI_GalleryExtras_Panel")

local SIDE_SPARKS, MIDDLE_SPARKS = 0, 1
local WORDS = { "Hi", "Hi there", "Hi there, traveller", "Hi there, traveller: the ferry leaves at dawn, so pack light" }
local ROWS = { "Ember", "Ripple", "Sprout", "Gust", "Pebble" }
-- From far off the middle line to on it; the column itself stands 1.7 to the left of where it was stacked.
local BEND = OrvoEngine.AnimationCurve.Linear(0.3, 1, 0.5, 2.2)

function Extras:OnOpen()
    self:LightSparks()
    self:CountEvents("Taps", "tap", "taps")
    self:CountEvents("Drags", "move", "moves")
    self:BindClick("Tiles/Block/Behind", function() self:Report("Block", "The button was pressed") end)
    self:BindClick("Tiles/Block/Lift", function()
        self:Find("Tiles/Block/Block"):SetActive(false)
        self:Report("Block", "Nothing blocks it now")
    end)
    self:MoveBannerOnClick("Wide", "Narrow")
    self:MoveBannerOnClick("Narrow", "Wide")
    self:CycleOnClick("Tiles/Capped/Bubble", WORDS, function(words) self:SetText("Tiles/Capped/Bubble/Line", words) end)
    self:BendColumn()
end

function Extras:LightSparks()
    local sparks = self:Get("Tiles/Sparks", UIMultiEffAttacher)
    local lit = false
    self:BindClick("Tiles/Sparks/Middle", function()
        lit = not lit
        sparks:PlayAll(lit, MIDDLE_SPARKS)
        self:SetText("Tiles/Sparks/Middle/Label", lit and "Put out" or "Light")
    end)
    sparks:PlayAll(true, SIDE_SPARKS)
end

function Extras:CountEvents(pad, one, many)
    local count = 0
    self:Get("Tiles/Pad/" .. pad, UIEvent).OnEvent = function()
        count = count + 1
        self:SetText("Tiles/Pad/" .. pad .. "/Count", ("%d %s"):format(count, count == 1 and one or many))
    end
end

-- Each tap on the object shows the next of the values.
function Extras:CycleOnClick(path, values, show)
    local shown = 1
    self:Get(path, PointerTrigger).OnClick:AddListener(function()
        shown = shown % #values + 1
        show(values[shown])
    end)
end

-- The banner takes the size of whichever frame holds it.
function Extras:MoveBannerOnClick(from, to)
    self:Get("Tiles/Scale/" .. from, PointerTrigger).OnClick:AddListener(function()
        local banner = self.transform:Find("Tiles/Scale/" .. from .. "/Banner")
        if banner then banner:SetParent(self:Find("Tiles/Scale/" .. to).transform, false) end
    end)
end

function Extras:BendColumn()
    for _, name in ipairs(ROWS) do
        self:Copy("Tiles/Curve/Column/Row", name):GetComponent(typeof(OrvoEngine.UI.Text)).text = name
    end
    local column = self:Get("Tiles/Curve/Column", AnimationCurveHelper)
    column.positionCurve = BEND
    -- It works in world positions, so only once the page's grid has placed the tile.
    StartCoroutine(function()
        Yield()
        if self:IsOpen() then column:SetAnimationCurveData(self:Find("Tiles/Curve/Middle")) end
    end)
end

function Extras:Report(tile, text)
    self:SetText("Tiles/" .. tile .. "/Caption", text)
end

return Extras
