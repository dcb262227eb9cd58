-- The dialogue window. It types one line at a time; a tap completes the line, and the next tap goes on.
local Dialogue = require("Base.Panel").Define("UI_Dialogue_Panel")

local CHARACTERS_PER_SECOND = 40

function Dialogue:OnOpen(onNext, onSkip)
    self.onNext = onNext
    self.typewriter = self:Get("Box/Line", DramaWordPlay)
    self.typewriter.onPlayFinishedLua = function() self:Find("Box/More"):SetActive(true) end
    self:BindClick("Next", self.OnTap)
    self:BindClick("Skip", onSkip)
end

function Dialogue:OnClose()
    self:HideGuest()
end

function Dialogue:Say(speaker, line)
    self:SetText("Box/Speaker/Name", speaker)
    self:SetText("Box/Line", "")
    self:Find("Box/More"):SetActive(false)
    self.typewriter:PlayDrama(line, CHARACTERS_PER_SECOND)
end

function Dialogue:OnTap()
    if self:Find("Box/More").activeSelf then
        self.onNext()
    else
        self.typewriter:ShowAllText()
    end
end

-- Draws a model behind the box. `guest` is described at GL_DialogueCtrl.CustomPlayStage.
function Dialogue:ShowGuest(guest)
    self:HideGuest()
    local image = self:Get("Guest", OrvoEngine.UI.RawImage)
    image.transform.sizeDelta = guest.size
    image.transform.anchoredPosition = guest.position

    local function onLoaded(doll) doll:SetImageRT(image, true) end
    self.guest = DollControl.CreateDollAsync(guest.model, guest.scale, "Guest", nil, guest.offset,
        Vector3.New(0, guest.yaw, 0), DollTypeEnum.UIShowRt, false, false, false, onLoaded,
        true, guest.textureSize.x, guest.textureSize.y)
end

function Dialogue:HideGuest()
    if self.guest and Object.IsAlive(self.guest) then self.guest:Release() end
    self.guest = nil
end

return Dialogue
