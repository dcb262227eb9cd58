-- The town's name, the joystick, and a button to greet the others with.
local TownControls = Panel.Define("UI_Town_Panel")

function TownControls:OnOpen(onWave)
    self:BindClick("Wave", onWave)
end

return TownControls
