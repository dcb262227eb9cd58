-- Asks an account that has no role in this zone for a name, and refuses one that the word filter does not allow.
local CreateRole = require("Base.Panel").Define("UI_CreateRole_Panel")

local HERO = 1  -- the sample's one profession
local NAME_REFUSED_HINT = 42

function CreateRole:OnOpen()
    self:BindClick("Window/Create", self.Create)
    self:BindClick("Refusal/Box/Ok", function() self:Find("Refusal"):SetActive(false) end)
end

function CreateRole:Create()
    local name = self:Get("Window/Name", OrvoEngine.UI.InputField).text
    -- An empty name goes to the server, whose refusal comes back in a message box.
    if name ~= "" and not LuaHelper.IsValidName(name) then
        local reason = LanguageService.Instance:GetFromFile(TextType.HINT, NAME_REFUSED_HINT)
        return self:Refuse(("%s\n\"%s\""):format(reason, LuaHelper.FilterWord(name)))
    end
    RoleController.Instance:CreateRole(name, HERO)
end

function CreateRole:Refuse(reason)
    self:SetText("Refusal/Box/Reason", reason)
    self:Find("Refusal"):SetActive(true)
end

return CreateRole
