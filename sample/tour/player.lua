-- A player's hands and eyes, over the script runner's `Harness`. Everything here waits, so it runs inside a routine.
-- An object is named by its path, as for GameObject.Find.
local GameObject = OrvoEngine.GameObject
local Vector2 = OrvoEngine.Vector2
local Vector3 = OrvoEngine.Vector3

local Player = {}

local PATIENCE_FRAMES = 3600
local REACTION_SECONDS = 0.35  -- the game drops a tap that follows another too closely
local EFFECT_SECONDS = 0.4
local TRIES = 30
local DRAG_FRAMES = 12

-- Gives the condition's first true result. `what` completes "waited in vain for".
function Player.Await(what, condition)
    for _ = 1, PATIENCE_FRAMES do
        local result = condition()
        if result then return result end
        Yield()
    end
    error("waited in vain for " .. what, 2)
end

-- The same for the answer of a server, which takes real time.
function Player.AwaitServer(what, condition)
    return Player.Await(what, function()
        Harness.Rest()
        return condition()
    end)
end

-- The expression is one for the game's own scripts.
function Player.AwaitGame(expression)
    return Player.Await(expression, function() return Harness.AskGame(expression) end)
end

function Player.See(path)
    return Player.Await(path, function() return GameObject.Find(path) end)
end

function Player.SeeGone(path)
    Player.Await(path .. " to go", function() return not GameObject.Find(path) end)
end

function Player.Read(path)
    return Player.See(path):GetComponent(typeof(OrvoEngine.UI.Text)).text
end

function Player.SeeText(path, part)
    Player.Await(("'%s' in %s"):format(part, path), function() return Player.Read(path):find(part, 1, true) end)
end

-- For a text that may show anywhere, such as a speech bubble.
function Player.IsShown(text)
    for _, label in ipairs(OrvoEngine.Object.FindObjectsOfType(typeof(OrvoEngine.UI.Text)):ToTable()) do
        if label.text == text then return true end
    end
    return false
end

-- For a step that a passer-by may get in the way of.
function Player.Insist(what, action, hasWorked)
    for _ = 1, TRIES do
        action()
        WaitForSeconds(EFFECT_SECONDS)
        if hasWorked() then return end
    end
    error("failed to " .. what, 2)
end

function Player.TapAt(point)
    WaitForSeconds(REACTION_SECONDS)
    Harness.Press(point)
    Yield()
    Harness.Release(point)
    Yield()
    Yield()
end

-- Waits until nothing covers the control.
function Player.Tap(path)
    local control = Player.See(path)
    Player.Await(path .. " to be on top", function()
        local top = Harness.TopmostAt(Harness.CenterOf(control))
        return top and top.transform:IsChildOf(control.transform)
    end)
    Player.TapAt(Harness.CenterOf(control))
end

function Player.Type(field, text)
    Player.Tap(field)
    Harness.Type(text)
    Harness.HitKey(OrvoEngine.KeyCode.Return)
    Yield()
    Yield()
end

-- `x` and `y` run from 0 to 1, from the bottom left.
function Player.OnScreen(x, y)
    return Vector2.New(x * OrvoEngine.Screen.width, y * OrvoEngine.Screen.height)
end

-- Taps what stands at that path in the world, `height` metres above its foot.
function Player.TapInWorld(path, height)
    local position = Player.See(path).transform.position + Vector3.New(0, height, 0)
    local point = OrvoEngine.Camera.main:WorldToScreenPoint(position)
    Player.TapAt(Vector2.New(point.x, point.y))
end

-- Holds the finger at the end for `seconds`.
function Player.Drag(from, to, seconds)
    Harness.Press(from)
    for frame = 1, DRAG_FRAMES do
        Yield()
        Harness.Move(Vector2.Lerp(from, to, frame / DRAG_FRAMES))
    end
    WaitForSeconds(seconds)
    Harness.Release(to)
    Yield()
end

function Player.Steer(joystick, offset, seconds)
    local center = Harness.CenterOf(Player.See(joystick))
    Player.Drag(center, center + offset, seconds)
end

-- Fails unless `action` takes the object at that path at least `metres` away.
function Player.ExpectMove(path, metres, action)
    local transform = Player.See(path).transform
    local start = transform.position
    Player.Insist("move " .. path, action, function() return Vector3.Distance(start, transform.position) >= metres end)
end

function Player.AwaitStage(stage)
    Player.AwaitGame(("Stages.Current == '%s' and not Stages.IsSwitching()"):format(stage))
end

function Player.GoTo(stage)
    Player.Tap("UI_Menu_Panel/Open")
    Player.Tap("UI_Menu_Panel/List/" .. stage)
    Player.AwaitStage(stage)
end

return Player
