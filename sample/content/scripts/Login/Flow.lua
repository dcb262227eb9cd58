-- From the login screen into the game.
local CreateRole = require "Panels.CreateRole"
local Login = require "Panels.Login"
require "Login.Models"

local Flow = {}

local function onLoginRequest(name, argument)
    if name == "ShowLoginUI" then return Login:Open() end
    local request = Login.Requests[name]
    if request and Login:IsOpen() then request(Login, argument) end
end

function Flow.ClosePanels()
    Login:Close()
    CreateRole:Close()
end

function Flow.Start()
    EventManager.AddListener("OnCallUILoginFunction", onLoginRequest)
    EventManager.AddListener("OnStagesOpened", Flow.ClosePanels)
end

EnterGame = {}

-- The host calls it when a role has been entered, or when the account has none.
function EnterGame.Enter(hasRole)
    LuaHelper.GetNetConnectingControl():CheckAndHideFloatUI()
    if hasRole then return Stages.Begin() end
    Login:Close()
    CreateRole:Open()
end

return Flow
