-- The purse, and the gift that flies into it.
local Gift = require("Base.Panel").Define("UI_Gift_Panel")

local GOLD_PER_GIFT = 50
local HOLD_SECONDS = 0.5
local FLIGHT_SECONDS = 0.7
local HIGHLIGHT_SECONDS = 0.3

function Gift:OnOpen(onAgain)
    self.gold, self.isFlying = 0, false
    self:BindClick("Take", self.Take)
    self:BindClick("Again", function()
        self:Show("Again", false)
        onAgain()
    end)
end

function Gift:OnClose()
    self:Get("Reward", NormalItemEffect):Setup(0, nil)
end

function Gift:Show(button, isShown)
    self:Find(button):SetActive(isShown)
end

function Gift:Take()
    self:Show("Take", false)
    self.isFlying = true
    self:Get("Reward", EffectPlayer):PlayEffect(0, 0, 0, FLIGHT_SECONDS, HOLD_SECONDS, HIGHLIGHT_SECONDS)
    self:Get("Reward", NormalItemEffect):Setup(0, function() self:OnLanded() end)
end

function Gift:OnLanded()
    self.gold, self.isFlying = self.gold + GOLD_PER_GIFT, false
    self:SetText("Purse/Amount", self.gold)
    Audio.Play(Audio.Sound.Confirm)
end

return Gift
