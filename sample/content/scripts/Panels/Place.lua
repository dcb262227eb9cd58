-- What lies over the home, the guild grounds, the island and the map: a heading, a line of news, one button, and for
-- those who ask, a joystick and a pointer at the screen's edge.
local Place = require("Base.Panel").Define("UI_Place_Panel")

local MESSAGE_SECONDS = 4
local POINTER_MARGIN = 110  -- keeps the pointer clear of the heading and the buttons

function Place:OnOpen(title, hint)
    self:SetText("Heading/Title", title)
    self:SetHint(hint)
    self:BindClick("Action", function() self.action() end)
end

function Place:OnClose()
    if self.hiding then Timers.Cancel(self.hiding) end
end

function Place:SetHint(hint)
    self:SetText("Heading/Hint", hint)
end

function Place:Say(message)
    self:SetText("Message/Text", message)
    self:Find("Message"):SetActive(true)
    if self.hiding then Timers.Cancel(self.hiding) end
    self.hiding = Timers.After(MESSAGE_SECONDS, function() self:Find("Message"):SetActive(false) end)
end

-- Without a label the button goes.
function Place:Offer(label, action)
    self.action = action
    self:SetText("Action/Label", label)
    self:Find("Action"):SetActive(label ~= nil)
end

function Place:ShowJoystick()
    self:Find("Joystick"):SetActive(true)
end

-- Lays the line that pointers run on round the screen, and gives the pool of pointers.
function Place:PreparePointers()
    local rect = self.transform.rect
    local x, y = rect.width / 2 - POINTER_MARGIN / 2, rect.height / 2 - POINTER_MARGIN
    local corners = { Vector2.New(-x, -y), Vector2.New(x, -y), Vector2.New(x, y), Vector2.New(-x, y) }
    table.insert(corners, corners[1])
    self:Get("Edge", OrvoEngine.EdgeCollider2D).points = corners
    return self.gameObject:GetComponent(typeof(UIIsleCtrl))
end

return Place
