-- A story scene: the Sage introduces Ember, and a tutorial shows the player how to take a gift.
local Gift = require "Panels.Gift"
local Tutorial = require "Story.Tutorial"
local Window = require "Panels.Dialogue"

local Dialogue = {}

local MEETING_EMBER = 1
local TAKE_HINT, PURSE_HINT = 21, 22

local story = nil

local function tell()
    GL_DialogueCtrl.PlayStage(MEETING_EMBER)
    Window:Wait()
    Yield(function() return not Window:IsOpen() end)

    Gift:Show("Take", true)
    Tutorial.TapButton(Gift.gameObject.name .. "/Take", TAKE_HINT)
    Yield(function() return not Gift.isFlying end)
    Tutorial.PointOut(Gift.gameObject.name .. "/Purse", PURSE_HINT)
    Gift:Show("Again", true)
end

local function begin()
    story = StartCoroutine(tell)
end

function Dialogue.Enter()
    Scenes.Show("Story_Glade")
    for _, name in ipairs({ "Hero", "Ember", "Sage" }) do
        GameObject.Find("/Cast/" .. name):GetComponent(typeof(OrvoActorCtrl)):Initialize(0, 0)
    end
    Audio.PlayMusic(Audio.Music.Town)
    Gift:Open(begin):Wait()
    begin()
end

function Dialogue.Leave()
    if story then StopCoroutine(story) end
    story = nil
    GL_DialogueCtrl.Close()
    Tutorial.Close()
    Gift:Close()
    Audio.StopMusic()
end

return Dialogue
