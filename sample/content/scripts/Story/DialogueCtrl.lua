-- Shows the dialogues that the host sequences. A stage of normal/DialogueBase lists its actions, and the row
-- "stage * 1000 + step_index" of normal/DialogueAction says what each one is: a line, a gesture, a voice.
-- The actors are the children of the scene's object "Cast".
local Window = require "Panels.Dialogue"

GL_DialogueCtrl = {}

local Event = { Destroy = 0, GoNextStep = 1, CloseStage = 2, GoNextStage = 3 }
local ROWS_PER_STAGE = 1000

local speaking = nil  -- the action whose line is in the window
local starting = nil  -- the routine that waits for the window

local function text(id)
    return LanguageService.Instance:GetFromFile(TextType.DIALOGUE, id)
end

local function fire(event)
    if speaking then speaking:DialogueFireEvent(event) end
end

local function perform(row)
    local model = GameObject.Find("/Cast/" .. row.actor)
    if not model then return end
    local actor = model:GetComponent(typeof(OrvoActorCtrl))
    if row.gesture then actor:PlayAnim(AnimType[row.gesture]) end
    if row.voice then actor:PlayVoice(VoiceType[row.voice]) end
end

-- Ends the dialogue that is playing, or about to.
function GL_DialogueCtrl.Close()
    if starting then StopCoroutine(starting) end
    starting = nil
    LuaHelper.GetDialogueMgr():OnReset()
    Window:Close()
end

-- Returns at once. The window is open for as long as the dialogue lasts.
function GL_DialogueCtrl.PlayStage(stageId, guest)
    GL_DialogueCtrl.Close()
    Window:Open(function() fire(Event.GoNextStep) end, function() fire(Event.CloseStage) end)
    starting = StartCoroutine(function()
        Window:Wait()
        if guest then Window:ShowGuest(guest) end
        LuaHelper.GetDialogueMgr():PlayStage(stageId)
    end)
end

-- The dialogue bench calls this: it plays a stage with a creature, or else a trainer, pictured behind the box.
function GL_DialogueCtrl.CustomPlayStage(stageId, unitId, x, y, scale, trainerId, size, position, textureRatio, offset, yaw)
    local row = Tables.Get("normal/Unit")[unitId] or Tables.Get("normal/Trainer")[trainerId]
    GL_DialogueCtrl.PlayStage(stageId, row and {
        model = row.model, scale = scale, offset = offset, yaw = yaw,
        size = size, position = position + Vector2.New(x, y), textureSize = size * textureRatio,
    })
end

function GL_DialogueCtrl.OnStartCallBack(action)
    local rowId = action.DStageID * ROWS_PER_STAGE + action:GetStepInfo().step_index
    local row = assert(Tables.Get("normal/DialogueAction")[rowId], "normal/DialogueAction has no row " .. rowId)
    perform(row)
    if row.line then
        speaking = action
        Window:Say(text(row.name), text(row.line))
    end
end

function GL_DialogueCtrl.OnEndCallBack(stageId, stepIndex)
    speaking = nil
end

function GL_DialogueCtrl.OnCloseUICallBack()
    Window:Close()
end

-- The client returns to the launcher, and may come back with other tables.
function GL_DialogueCtrl.Stop()
    GL_DialogueCtrl.Close()
    LuaHelper.GetDialogueMgr():Clear()
end

return GL_DialogueCtrl
