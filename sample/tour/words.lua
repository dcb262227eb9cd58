-- After the sign-in that followed the change of language, the labels from the text tables are in Chinese. English is
-- chosen again for the next run.
local Player = require "tour.player"

local SETTINGS = "UI_Settings_Panel/Window/"

return function()
    Player.Tap("UI_Menu_Panel/Open")
    Player.Tap("UI_Menu_Panel/List/Settings")
    Player.SeeText(SETTINGS .. "Ok/Label", "确定")
    WaitForSeconds(0.5)
    Harness.SavePicture("settings_chinese")
    Player.Tap(SETTINGS .. "Languages/English")
    Player.Tap(SETTINGS .. "Ok")
    Player.SeeGone(SETTINGS .. "Ok")
end
