-- The gallery of widgets: a row of tabs, each of which opens the panel that Gallery/NAME.lua defines.
local Frame = require("Base.Panel").Define("UI_Gallery_Panel")

local Gallery = {}

local PAGES = {
    "Shapes",
    "Dragging",
    "Notices",
    "Lists",
    "Scrollers",
    "Carousel",
    "Texts",
    "Extras",
}

local SHOWN_COLOR = OrvoEngine.Color.New(0.2, 0.47, 0.88, 1)
local OTHER_COLOR = OrvoEngine.Color.New(0.22, 0.27, 0.37, 1)

function Frame:OnOpen()
    for _, name in ipairs(PAGES) do
        self:Copy("Tabs/Tab", name)
        self:SetText("Tabs/" .. name .. "/Label", name)
        self:BindClick("Tabs/" .. name, function() self:Show(name) end)
    end
    self:Show(PAGES[1])
end

function Frame:OnClose()
    self.page:Close()
    self.page = nil
end

function Frame:Show(shown)
    for _, name in ipairs(PAGES) do
        self:Get("Tabs/" .. name, OrvoEngine.UI.Image).color = name == shown and SHOWN_COLOR or OTHER_COLOR
    end
    if self.page then self.page:Close() end
    self.page = require("Gallery." .. shown):Open()
    self:Find("Shade"):SetActive(not self.page.showsScene)
end

function Gallery.Enter()
    Scenes.Show("Demo_Meadow")
    Frame:Open():Wait()
    Frame.page:Wait()
end

function Gallery.Leave()
    Frame:Close()
end

return Gallery
