-- The gallery's page of mesh graphics, clipped effects and the runtime atlas.
local Shapes = require("Base.Panel").Define("UI_GalleryShapes_Panel")

local ICON_TABLE = 1
local ICON_COUNT = 3

function Shapes:OnOpen()
    self:DrawRadar()
    self:Get("Tiles/Radar/Full", PointerTrigger).OnClick:AddListener(function() self:DrawRadar() end)

    self:Uncover("Upper")
    self:BindClick("Tiles/Hole/Upper", function() self:Uncover("Lower") end)
    self:BindClick("Tiles/Hole/Lower", function() self:Uncover("Upper") end)

    self:Get("Tiles/Effect/Window", UIEffAttacher):PlayAll()
    for id = 1, ICON_COUNT do
        UITools.SetImageSprite(self:Get("Tiles/Icons/Icon" .. id, OrvoEngine.UI.Image), ICON_TABLE, id)
    end
end

function Shapes:DrawRadar()
    local ratios = {}
    for spoke = 1, 6 do ratios[spoke] = 0.4 + 0.6 * math.random() end
    self:Get("Tiles/Radar/Values", HexagramMesh):Draw(ratios)
end

function Shapes:Uncover(button)
    self:Get("Tiles/Hole/Mask", OrvoEngine.UI.HollowOutMask):SetTarget(self:Find("Tiles/Hole/" .. button).transform)
end

return Shapes
