-- What the skills of the table normal/BattleSkill do. A skill's name is the skill text of its id.
local Field = require "Battle.Field"
local Hud = require "Panels.Battle"

local Skills = {}

local ANY_UNIT = 0
local GUARDED_TEXT, SOAKED_TEXT = 8, 9
local SHIELD_SPRITE = 310
local GUARDED_SHARE, SOAKED_SHARE = 0.5, 1.5  -- of the next damage

local function setHealth(fighter, health)
    fighter.health = math.max(0, math.min(health, Field.FULL_HEALTH))
    Hud:ShowHealth(fighter)
end

local effects = {}

function effects.Damage(fighter, power)
    local share = (fighter.isGuarded and GUARDED_SHARE or 1) * (fighter.isSoaked and SOAKED_SHARE or 1)
    local damage = math.floor(power * share) + math.random(0, 9)
    if fighter.isGuarded then Hud.texts:DisplayImgDefense(SHIELD_SPRITE, fighter.bar) end
    if fighter.isSoaked then
        Hud.texts:DisplayTexCritical(damage, fighter.bar)
    else
        Hud.texts:DisplayTextDamage(damage, fighter.bar)
    end
    fighter.isGuarded, fighter.isSoaked = false, false
    setHealth(fighter, fighter.health - damage)
    fighter.actor:Hurt()
end

function effects.Soak(fighter, power)
    effects.Damage(fighter, power)
    fighter.isSoaked = true
    Hud.texts:DisplayTexBuffHarmful(SOAKED_TEXT, fighter.bar)
end

function effects.Guard(fighter)
    fighter.isGuarded = true
    Hud.texts:DisplayTexBuffBenefit(GUARDED_TEXT, fighter.bar)
end

function effects.Heal(fighter, power)
    Hud.texts:DisplayTextRecover(power, fighter.bar)
    setHealth(fighter, fighter.health + power)
end

function Skills.IsFriendly(skill)
    return skill.effect == "Guard" or skill.effect == "Heal"
end

function Skills.NameOf(skill)
    return LanguageService.Instance:GetFromFile(TextType.SKILL, skill.id)
end

function Skills.KnownBy(fighter)
    local known = {}
    for _, skill in ipairs(Tables.Get("normal/BattleSkill")) do
        if skill.unit == ANY_UNIT or skill.unit == fighter.unit.id then table.insert(known, skill) end
    end
    return known
end

-- The first is the one that the timeline aims at.
local function targetsOf(skill, user)
    local opponent = user.force == Field.PLAYER and Field.ENEMY or Field.PLAYER
    local standing = Field.Standing(Skills.IsFriendly(skill) and user.force or opponent)
    return skill.reach == "All" and standing or { standing[1] }
end

-- In a routine: plays the skill to its end, and lets those fall whom it has beaten.
function Skills.Use(skill, user)
    local targets = targetsOf(skill, user)
    Hud.texts:ResetDamageOffset()
    Hud.texts:DisplayTexSkill2(Skills.NameOf(skill), user.bar)

    local timeline = OrvoBattleEngine.PlayTimeLine(skill.timeline, user.actor.gameObject, targets[1].actor.gameObject,
        PlayTimeLineMode.DEFAULT_MODE)
    local isOver = false
    timeline.CompleteCallFunc = function() isOver = true end

    Yield(function() return isOver or timeline:GetCurrentFrame() >= skill.hit_frame end)
    for _, target in ipairs(targets) do effects[skill.effect](target, skill.power) end
    Yield(function() return isOver end)

    for _, target in ipairs(targets) do
        if target.health == 0 then
            target.bar:SetActive(false)
            target.actor:PlayVoice(VoiceType.Die)
            target.actor:Die()
        end
    end
end

return Skills
