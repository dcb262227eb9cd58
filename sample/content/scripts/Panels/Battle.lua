-- The battle's health bars, floating texts, choice of skill and result.
local Field = require "Battle.Field"

local Hud = Panel.Define("UI_Battle_Panel")

local SKILL_BUTTONS = 3
local BAR_COLORS = { [Field.PLAYER] = Color.New(0.35, 0.85, 0.4, 1), [Field.ENEMY] = Color.New(0.95, 0.35, 0.3, 1) }

function Hud:OnOpen(onAgain)
    self.bars = {}
    self.texts = self:Get("Texts", TextHPValueCtrl)
    self.texts:SetPoolItemData()
    self:BindClick("Result/Again", onAgain)
    for index = 1, SKILL_BUTTONS do
        self:BindClick("Choice/Skill" .. index, function() self.chosen = index end)
    end
end

-- Gives each fighter a `bar`, which is also where its texts float.
function Hud:Begin(fighters)
    self:Find("Result"):SetActive(false)
    for index, fighter in ipairs(fighters) do
        local name = "Bar" .. index
        self.bars[index] = self.bars[index] or self:Copy("Bars/Bar", name)
        self:Get("Bars/" .. name, HPBarFollow).FollowGameObject = fighter.actor:GetRoot(RootType.NAME_01)
        self:Get("Bars/" .. name .. "/Fill", OrvoEngine.UI.Image).color = BAR_COLORS[fighter.force]
        fighter.bar = self.bars[index]
        fighter.bar:SetActive(true)
        self:ShowHealth(fighter)
    end
end

function Hud:ShowHealth(fighter)
    fighter.bar:GetComponent(typeof(OrvoEngine.UI.Slider)).value = fighter.health / Field.FULL_HEALTH
end

-- In a routine: gives the index of the name that the player taps, or 1 when the time runs out.
function Hud:Choose(prompt, names, seconds)
    self:SetText("Choice/Prompt", prompt)
    for index, name in ipairs(names) do self:SetText("Choice/Skill" .. index .. "/Label", name) end

    local clock = self:Get("Choice/Clock/Seconds", BattleCountDown)
    clock.m_currentTime = 0  -- so that it begins to count in its first frame
    clock:SetStartTime(seconds)
    self.chosen = nil
    self:Find("Choice"):SetActive(true)
    Yield(function() return self.chosen ~= nil or clock.m_countNumber < 0 end)
    self:Find("Choice"):SetActive(false)
    return self.chosen or 1
end

function Hud:ShowResult(title)
    self:SetText("Result/Title", title)
    self:Find("Result"):SetActive(true)
end

return Hud
