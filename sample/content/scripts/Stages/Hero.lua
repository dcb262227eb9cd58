-- The hero's sheet, over a blurred shot of the meadow after the camera's flight up to the hero.
local Sheet = require "Panels.Hero"

local Hero = {}

local orbit, glide

-- In a routine: the camera glides to the pose of that name.
local function glideTo(pose)
    local hasArrived = false
    glide.OnMoveFinished = function() hasArrived = true end
    glide:MoveTo(GameObject.Find("Meadow/Poses/" .. pose).transform)
    Yield(function() return hasArrived end)
    glide.OnMoveFinished = nil
end

-- Behind the sheet the scene is only a picture, so nothing in it may take a touch that is meant for the hero.
local function setSceneTouchable(isTouchable)
    local meadow = GameObject.Find("Meadow")
    if not meadow then return end
    for _, collider in ipairs(meadow:GetComponentsInChildren(typeof(OrvoEngine.Collider), true):ToTable()) do
        collider.enabled = isTouchable
    end
end

function Hero.Enter()
    Scenes.Show("Demo_Meadow")
    orbit = GameObject.Find("Meadow").transform:Find("Orbit").gameObject
    orbit:SetActive(true)
    glide = GameObject.Find("CameraRig/Camera"):GetComponent(typeof(LerpMoveCamera))
    glideTo("CloseUp")
    BlurShotManager.Lua_Snapshot()
    setSceneTouchable(false)
    Sheet:Open(orbit:GetComponent(typeof(OrvoEngine.Camera))):Wait()
end

-- The gallery shows the meadow from afar again.
function Hero.Leave()
    Sheet:Close()
    setSceneTouchable(true)
    glide:SetTarget(GameObject.Find("Meadow/Poses/Wide").transform)
    orbit:SetActive(false)
    orbit, glide = nil, nil
end

return Hero
