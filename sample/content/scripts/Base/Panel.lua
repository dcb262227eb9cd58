-- The base of the game's panels. A panel's name is that of its template, and ends in "_Panel".
--
--     local Shop = Panel.Define("UI_Shop_Panel")
--
--     function Shop:OnOpen(title)
--         self:SetText("Window/Title", title)
--         self:BindClick("Window/Close", self.Close)
--     end
--
--     Shop:Open("Weapons")            -- in a routine, Shop:Open("Weapons"):Wait() goes on once it is there
local PanelManager = OrvoFramework.PanelManager

local Panel = {}
Panel.__index = Panel

function Panel.Define(name)
    return setmetatable({ name = name }, Panel)
end

-- For a panel to override. In both, self.gameObject, self.transform and self.behaviour (its LuaBehaviour) are set.
function Panel:OnOpen(...) end
function Panel:OnClose() end

local function onLoaded(self, gameObject)
    local arguments = self.openArguments
    self.isLoading, self.openArguments = false, nil
    if not arguments then return PanelManager.ClosePanelUI(gameObject) end  -- it was closed while it loaded

    self.gameObject, self.transform = gameObject, gameObject.transform
    self.behaviour = gameObject:GetComponent(typeof(OrvoFramework.LuaBehaviour))
    self:OnOpen(unpack(arguments, 1, arguments.count))
end

-- The arguments go to OnOpen. A panel that is open already stays as it is.
function Panel:Open(...)
    if self:IsOpen() then return self end
    self.openArguments = { count = select("#", ...), ... }
    if not self.isLoading then
        self.isLoading = true
        PanelManager.CreatePanel(self.name, onLoaded, self)
    end
    return self
end

-- In a routine: waits while the panel loads.
function Panel:Wait()
    if self.isLoading then Yield(function() return not self.isLoading end) end
    return self
end

function Panel:IsOpen()
    return self.gameObject ~= nil and OrvoEngine.Object.IsAlive(self.gameObject)
end

function Panel:Close()
    self.openArguments = nil
    if not self:IsOpen() then return end
    self:OnClose()
    PanelManager.ClosePanelUI(self.gameObject)
    self.gameObject, self.transform, self.behaviour = nil, nil, nil
end

-- These raise their errors at the line of the panel's script that called the method, which the maker can mend. `level`
-- is that line's level as `error` would count it in the function that calls these, and no call here is a tail call,
-- which would take a level away.
local function objectAt(self, path, level)
    if not self.transform then error(self.name .. " is not open", level + 1) end
    local child = self.transform:Find(path)
    if not child then error(self.name .. " has no " .. path, level + 1) end
    return child.gameObject
end

local function componentAt(self, path, class, level)
    local component = objectAt(self, path, level + 1):GetComponent(typeof(class))
    if not component then error(self.name .. "'s " .. path .. " has no " .. tostring(typeof(class)), level + 1) end
    return component
end

-- The object at a path below the panel, active or not.
function Panel:Find(path)
    local object = objectAt(self, path, 2)
    return object
end

-- A component of that object, or nil: panel:Get("Volume", OrvoEngine.UI.Slider).
function Panel:Get(path, class)
    local component = objectAt(self, path, 2):GetComponent(typeof(class))
    return component
end

function Panel:SetText(path, text)
    componentAt(self, path, OrvoEngine.UI.Text, 2).text = text
end

-- Calls method(panel, control) when the button at that path is clicked; a toggle also passes its state.
function Panel:BindClick(path, method)
    self.behaviour:AddClick(objectAt(self, path, 2), method, self)
end

-- An active copy of the object at that path, beside it and under a new name: for the rows of a short list.
function Panel:Copy(path, name)
    local original = objectAt(self, path, 2)
    local copy = OrvoEngine.Object.Instantiate(original, original.transform.parent)
    copy.name = name
    copy:SetActive(true)
    return copy
end

return Panel
