-- The town, where the game begins. The first visit opens with a flight over the roofs.
local Controls = require "Panels.TownControls"
local People = require "Town.People"
local Places = require "Town.Places"
local Taps = require "Town.Taps"

local Town = {}

local town = GameTownSceneControl.GetInst

local markers = nil  -- the pool of the ring that shows where the player is going
local lastPosition = nil  -- where the player stood on leaving; nil before the first visit
local lastStage = nil

EventManager.AddListener("OnStageEntered", function(name) lastStage = name end)

local function showControls()
    Controls:Open(People.GreetAll)
end

-- The player comes out of the door and walks down to the square, where the pet waits: it only follows once its
-- owner has arrived.
local function comeOutOfTheHome()
    People.Fill(Places.Position("Other_Born0"), Places.Position("PF_Born"))
end

local function enterForTheFirstTime()
    comeOutOfTheHome()
    town():CameraAniState(true)
    Yield(People.AreLoaded)  -- only a player who is there can be hidden
    town():EnterTownWithFirstEnterTownAni(showControls)
end

local function enterFromHome()
    comeOutOfTheHome()
    town():EnterTownWithLeaveHomeAni(showControls)
end

local function enterAt(position)
    People.Fill(position)
    town():EnterTownWithNoAni()
    town():SetCanUseJoyStick(true)
    showControls()
end

function Town.Enter()
    markers = Pools.Load("Ui_Arrow_02")
    Scenes.Show("Town")
    Audio.PlayMusic(Audio.Music.Town)
    Places.PutUpSigns()
    Taps.Start()

    if not lastPosition then
        enterForTheFirstTime()
    elseif lastStage == "Home" then
        enterFromHome()
    else
        enterAt(lastPosition)
    end
    Yield(People.AreLoaded)
    town():ResetModelShadowCaster()
end

function Town.Leave()
    Controls:Close()
    Taps.Stop()
    if town() then
        lastPosition = select(2, town():GetOwnPlayerPos())
        Places.DimStatue()
        town():Release()
    end
    Pools.Release(markers)
end

return Town
