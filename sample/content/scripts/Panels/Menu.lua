-- The button in the top right corner, and the list that it unfolds: the stages, the windows that open over any of
-- them, and the way out.
local Menu = require("Base.Panel").Define("UI_Menu_Panel")

-- By their entries' names, in the list's order.
local WINDOWS = {
    { name = "Shop", panel = "Panels.Shop" },
    { name = "Chat", panel = "Panels.Chat" },
    { name = "Settings", panel = "Panels.Settings" },
}
local MIB = "%.0f MiB"

local CURRENT_COLOR = OrvoEngine.Color.New(0.2, 0.47, 0.88, 1)
local OTHER_COLOR = OrvoEngine.Color.New(0.22, 0.27, 0.37, 1)
local LOG_OUT_COLOR = OrvoEngine.Color.New(0.5, 0.24, 0.26, 1)

function Menu:OnOpen()
    for _, name in ipairs(Stages.Names) do self:AddEntry(name, name, self.OnStageChosen) end
    for _, window in ipairs(WINDOWS) do
        self:AddEntry(window.name, window.name, function()
            self:Flip()
            require(window.panel):Open()
        end)
    end
    self:AddEntry("LogOut", "Log out", self.LogOut)
    self:Get("List/LogOut", OrvoEngine.UI.Image).color = LOG_OUT_COLOR
    self:BindClick("Open", self.Flip)
    self:BindClick("Outside", self.Flip)
    self:ShowCurrent()
end

function Menu:AddEntry(name, label, method)
    self:Copy("List/Entry", name)
    self:SetText("List/" .. name .. "/Label", label)
    self:BindClick("List/" .. name, method)
end

function Menu:Flip()
    local isUnfolded = not self:Find("List").activeSelf
    self:Find("List"):SetActive(isUnfolded)
    self:Find("Outside"):SetActive(isUnfolded)
end

-- A window belongs to the stage that it was opened over.
function Menu:CloseWindows()
    for _, window in ipairs(WINDOWS) do require(window.panel):Close() end
end

function Menu:OnClose()
    self:CloseWindows()
end

function Menu:OnStageChosen(entry)
    self:Flip()
    self:CloseWindows()
    Stages.Go(entry.name)
end

function Menu:LogOut()
    self:Flip()
    LuaHelper.GetLoginManager():Logout()
end

-- The developer's view: the frame rate and memory, beside the button.
function Menu:ShowProfile(isShown)
    local label = self:Find("Profile")
    local profiler = label:GetComponent(typeof(QXProfiler))
    label:SetActive(isShown)
    if not isShown then
        if profiler then Object.Destroy(profiler) end
        return
    end
    if profiler then return end
    profiler = label:AddComponent(typeof(QXProfiler))
    profiler.RefreshAction = function()
        local text = ("%.0f fps  " .. MIB):format(profiler.FPS, profiler.TotalUsedMemory)
        label:GetComponent(typeof(OrvoEngine.UI.Text)).text = text
    end
end

function Menu:IsProfiling()
    return self:IsOpen() and self:Find("Profile").activeSelf
end

function Menu:ShowCurrent()
    if not self:IsOpen() then return end
    for _, name in ipairs(Stages.Names) do
        self:Get("List/" .. name, OrvoEngine.UI.Image).color = name == Stages.Current and CURRENT_COLOR or OTHER_COLOR
    end
end

return Menu
