-- The gallery's page of the 3D carousel, which stands in the scene behind the panels.
local Carousel = require("Base.Panel").Define("UI_GalleryCarousel_Panel")

Carousel.showsScene = true

local GEMS = { "Ruby", "Amber", "Jade", "Sapphire", "Amethyst" }
local COLORS = {
    Ruby = Color.New(0.75, 0.1, 0.15, 1),
    Amber = Color.New(0.85, 0.55, 0.1, 1),
    Jade = Color.New(0.1, 0.6, 0.45, 1),
    Sapphire = Color.New(0.15, 0.3, 0.8, 1),
    Amethyst = Color.New(0.5, 0.2, 0.75, 1),
}
local FRONT_GLOW = Color.New(0.25, 0.25, 0.25, 1)

function Carousel:OnOpen()
    local opened = self.gameObject
    StartCoroutine(function()
        local pool = Pools.Load("GalleryCarousel")
        if self.gameObject ~= opened then return Pools.Release(pool) end  -- the page was left meanwhile
        self.pool = pool
        self:SetUp(pool:Spawn(Vector3.zero, Quaternion.identity))
    end)
end

function Carousel:OnClose()
    if self.pool then Pools.Release(self.pool) end
    self.pool = nil
end

function Carousel:SetUp(ring)
    for index, name in ipairs(GEMS) do
        local material = ring.transform:Find(name):GetComponent(typeof(OrvoEngine.MeshRenderer)).material
        material:SetColor("_Color", COLORS[name])
        if index == 1 then material:SetColor("_EmissionColor", FRONT_GLOW) end
    end

    local view = ring:GetComponent(typeof(EnhancedScrollView))
    view.CenterFunc = function(gem, hasArrived)
        if hasArrived then self:Describe(gem) end
    end
    view.ClickFunc = function(gem) self:SetText("Hint/Caption", "You chose the " .. gem.name) end
    view:InitScroll(GEMS, 0)
    self:Describe(view:GetCenterObj())
end

function Carousel:Describe(gem)
    self:SetText("Hint/Caption", "Swipe to turn the ring, or tap the " .. gem.name)
end

return Carousel
