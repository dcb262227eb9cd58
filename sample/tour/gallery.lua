-- Every page of the gallery, by its tab.
local Player = require "tour.player"

return function()
    Player.GoTo("Gallery")
    local tabs = Player.See("UI_Gallery_Panel/Tabs").transform
    for index = 0, tabs.childCount - 1 do
        local tab = tabs:GetChild(index).gameObject
        if tab.activeSelf then
            Player.Tap("UI_Gallery_Panel/Tabs/" .. tab.name)
            WaitForSeconds(1)
            Harness.SavePicture("gallery_" .. tab.name:lower())
        end
    end
end
