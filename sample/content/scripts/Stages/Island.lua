-- A treasure hunt on an island of tiles. A tap walks to a tile, a drag looks around, and pointers at the screen's
-- edge shows the way to the nearest chest.
local Board = require "Stages.IslandBoard"
local Hud = require "Panels.Place"
local Places = require "Base.Places"
local Isle = IsleOfConquestSceneControl

local Island = {}

local PLAYER_ID = 1
local DOLL = tostring(PLAYER_ID)
local PLAYER_SCALE = 1.2
local START_COLUMN, START_ROW = 4, 3
local WORD_SECONDS = 2

local control, board, marker, pointers
local shown = {}  -- the pointer of each chest that is off the screen
local model  -- the player's, once it has loaded
local standing  -- the tile that the player is on; nil on the way

local function showChestsLeft()
    local count = 0
    for _ in pairs(board.chests) do count = count + 1 end
    Hud:SetHint(count > 0 and "Tap a tile to walk. Chests left: " .. count or "You have found every chest!")
end

local function openChest(cell)
    Object.Destroy(board.chests[cell])
    board.chests[cell] = nil
    local isLast = next(board.chests) == nil
    control:PlayPlayerAnime(PLAYER_ID, AnimType.SPE_IDLE)
    control:ShowPlayerQuickChat(DOLL, isLast and "That's all of them!" or "Treasure!", WORD_SECONDS)
    Audio.Play(isLast and Audio.Sound.Victory or Audio.Sound.Confirm)
    showChestsLeft()
end

local function followPlayer()
    if model then Isle.Lua_CameraFollowTarget(model.transform) end
end

local function onTap(tile)
    local goal = tile and board.cells[tile.name]
    if not goal or not standing then return end
    local path = board:FindPath(standing, goal)
    if not path then return control:ShowPlayerQuickChat(DOLL, "I can't get there.", WORD_SECONDS) end

    standing = nil
    Places.Mark(marker, goal.position)
    followPlayer()
    control:MovePlayer(DOLL, path, function()
        standing = goal
        Places.Mark(marker)
        if board.chests[goal] then openChest(goal) end
    end)
end

local function hidePointer(chest)
    pointers:ReleasePointer(shown[chest])
    shown[chest] = nil
end

-- Every chest off the screen has a pointer at the screen's edge, from the panel's pool.
local function updatePointers()
    for _, chest in pairs(board.chests) do
        local isOffScreen = not control:IsInFrustum(chest.transform)
        if isOffScreen then
            shown[chest] = shown[chest] or pointers:GetPointer()
            control:SetPointerRot(chest.transform, shown[chest].transform)
        elseif shown[chest] then
            hidePointer(chest)
        end
    end
    for chest in pairs(shown) do
        if not Object.IsAlive(chest) then hidePointer(chest) end
    end
end

local function onPlayerLoaded(loaded)
    model, standing = loaded, board:At(START_COLUMN, START_ROW)
    model.transform.position = standing.position
    model.transform.rotation = Quaternion.Euler(0, 160, 0)
    followPlayer()
    control.UpdateFun = updatePointers
end

function Island.Enter()
    Scenes.Show("Island")
    Hud:Open("Isle of Mist", ""):Wait()
    Hud:Offer("Find me", followPlayer)
    Audio.PlayMusic(Audio.Music.Town)

    control = Isle.Instance
    marker, pointers = control.transform:Find("Marker"), Hud:PreparePointers()
    board = Board.Build(control.transform:Find("Board"), control.transform:Find("Pieces"))
    showChestsLeft()
    Isle.Lua_InitSceneBound(board:Outline())
    Isle.Lua_RegisterGestureEventHandlers(onTap, nil, nil)
    control:CreatePlayer(DOLL, Places.PLAYER_MODEL, PLAYER_SCALE, onPlayerLoaded)
end

function Island.Leave()
    Isle.Lua_ClearGestureEventHandlers()
    Isle.Lua_CameraFollowTarget(nil)
    control.UpdateFun = nil
    for chest in pairs(shown) do hidePointer(chest) end
    control:Clear()
    board:Destroy()
    model, standing = nil, nil
    Places.Mark(marker)
    Hud:Close()
end

return Island
