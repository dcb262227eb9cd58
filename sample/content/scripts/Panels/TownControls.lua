-- The town's name with a hint or what was last tapped, the joystick, and a button to greet the others with.
local TownControls = Panel.Define("UI_Town_Panel")

local DESCRIBE_SECONDS = 3

function TownControls:OnOpen(onWave)
    self:BindClick("Wave", onWave)
    self.hint = self:Get("Place/Hint", OrvoEngine.UI.Text).text
end

-- Shows what the player has tapped in place of the hint, for a while.
function TownControls:Describe(name)
    if not self:IsOpen() then return end
    self:SetText("Place/Hint", name)
    self.described = (self.described or 0) + 1
    local described = self.described
    Timers.After(DESCRIBE_SECONDS, function()
        if self:IsOpen() and self.described == described then self:SetText("Place/Hint", self.hint) end
    end)
end

return TownControls
