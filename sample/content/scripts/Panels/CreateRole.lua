-- Asks an account that has no role in this zone for a name.
local CreateRole = require("Base.Panel").Define("UI_CreateRole_Panel")

local HERO = 1  -- the sample's one profession

function CreateRole:OnOpen()
    self:BindClick("Window/Create", self.Create)
end

function CreateRole:Create()
    RoleController.Instance:CreateRole(self:Get("Window/Name", OrvoEngine.UI.InputField).text, HERO)
end

return CreateRole
