-- Tutorial steps. Each runs in a routine, darkens all but the object at a path, and returns when the player has acted
-- or the object has not turned up.
local Tutorial = {}

local Frame = Panel.Define("UI_TutorialFrame_Panel")
local Spot = Panel.Define("UI_TutorialSpot_Panel")

local SEARCH_SECONDS = 5
local FORWARD_CLICK = 0

local function find(helper, path)
    local isOver, target = false, nil
    helper.FindAction = function(found) isOver, target = true, found end
    helper:FindGameObject(path, 0, SEARCH_SECONDS)
    Yield(function() return isOver end)
    return target
end

-- `arm(helper, target, finish)` arranges for `finish` to be called.
local function runStep(overlay, path, hintId, side, arm)
    local helper = overlay:Open():Wait().gameObject:GetComponent(typeof(TutorialHelper))
    local target = find(helper, path)
    if target then
        helper:SetTarget(target.transform, false)
        helper:ArrowFollow(side)
        overlay:SetText("Arrow/Hint/Text", LanguageService.Instance:GetFromFile(TextType.DIALOGUE, hintId))
        overlay:Find("Arrow"):SetActive(true)

        local isDone = false
        arm(helper, target, function() isDone = true end)
        Yield(function() return isDone end)
    end
    overlay:Close()
end

-- Only the button can be tapped.
function Tutorial.TapButton(path, hintId)
    runStep(Frame, path, hintId, ElementSide.Top, function(helper, target, finish)
        helper.EventAction = finish
        helper:ForwardEvent(target, FORWARD_CLICK)
    end)
end

-- A spotlight closes in, and a tap anywhere goes on.
function Tutorial.PointOut(path, hintId)
    runStep(Spot, path, hintId, ElementSide.Right, function(helper, _, finish)
        helper.AnyClickAction = finish
        helper.Circle:FocusTarget()
    end)
end

-- For whoever stops the routine in the middle of a step.
function Tutorial.Close()
    Frame:Close()
    Spot:Close()
end

return Tutorial
