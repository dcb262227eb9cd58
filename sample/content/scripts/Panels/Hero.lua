-- The hero's sheet: the model to turn, the stats, a tip that stays on the screen, and a view from a camera that
-- circles the hero in the scene behind.
local Hero = require("Base.Panel").Define("UI_Hero_Panel")

local MODEL, MODEL_SCALE, MODEL_NODE = "Hero", 100, "HeroSheetModel"

local STATS = { "Skills: Fireball, Ice shell, Mend", "Companion: Ember", "Home: Brookhaven" }

function Hero:OnOpen(orbit)
    local me = LuaHelper.GetMe()
    self:SetText("Sheet/Name", me.NickName)
    self:SetText("Sheet/Level", "Of " .. Client.ZoneName)
    for index, line in ipairs(STATS) do
        self:Copy("Sheet/Stats/Stat", "Stat" .. index):GetComponent(typeof(OrvoEngine.UI.Text)).text = line
    end
    self:BindClick("Sheet/Close", function() Stages.Go(Stages.Names[1]) end)
    self:BindClick("Sheet/Info", self.FlipTip)

    BlurShotManager.Lua_Mount(self.gameObject, 0)
    -- The backdrop only shows: a drag over the stage goes to the hero.
    local backdrop = self.transform:GetChild(0):GetComponent(typeof(OrvoEngine.UI.RawImage))
    if backdrop then backdrop.raycastTarget = false end
    self:ShowModel()
    self:Get("Sheet/Around/View", CameraPreview):SetCamera(orbit)
end

function Hero:OnClose()
    LuaHelper.GetShowCharacterModel():HidePlayerModel()
    BlurShotManager.Lua_Remove()
end

-- A finger that comes down on the stage turns the hero: the stage's collider lies in front of the model, so that it is
-- the one hit, and its doll passes the turns on to the model.
function Hero:ShowModel()
    local holder = self:Find("Stage/Holder")
    LuaHelper.GetShowCharacterModel():ShowPlayerModel(MODEL, MODEL_SCALE, MODEL_NODE, holder.transform)
    local turner = self:Find("Stage"):AddComponent(typeof(VorlinkRotateController))
    turner.CanUICamera = true
    turner.RTTextureObj = self:Find("Stage")
    turner.rotateGameObject = holder.transform:Find(MODEL_NODE).gameObject
end

-- Beside the button, on whichever side the screen has room.
function Hero:FlipTip(button)
    local tip = self:Find("Tip")
    tip:SetActive(not tip.activeSelf)
    if tip.activeSelf then tip:GetComponent(typeof(UIScreenAdapter)):AdaptScreen(button) end
end

return Hero
