-- The login screen: the zones, signing in, and entering the game. Its native component does the signing in.
local Login = require("Base.Panel").Define("UI_Login_Panel")

local InputField = OrvoEngine.UI.InputField

local SERVER_LOGIN = 2  -- the component's state once the channel has signed in
local HIDDEN_ZONE = 5
local ZONES_PER_GROUP = 3  -- as many as the row holds
local CHOSEN_COLOR = OrvoEngine.Color.New(0.2, 0.47, 0.88, 1)
local OTHER_COLOR = OrvoEngine.Color.New(0.22, 0.27, 0.37, 1)

local function isOriginMode()
    return LoginManager.Instance.IsOriginLoginMode
end

function Login:OnOpen()
    self.native = self.gameObject:GetComponent(typeof(UI_Login_Panel_Update))
    self:SetText("Version", "Version " .. Client.Version)
    self:Get("Window/SignIn/Account", InputField).text = OrvoEngine.PlayerPrefs.GetString("Account", "")
    self:Get("Window/SignIn/Password", InputField).text = self.native:GetRememberedPassword()
    self:Find("Notice"):SetActive(self.native:CheckLoginNoticeExist())
    self:ListZones()

    self:BindClick("Window/SignIn/Submit", self.SignIn)
    self:BindClick("Window/SignIn/Channel", function() self.native:LoginWithNewMode() end)
    self:BindClick("Window/Ready/Enter", self.Enter)
    self:BindClick("Window/Ready/Back", function() self:ShowSignedIn(false) end)
    self:BindClick("Notice", function() self.native:ShowLoginNoticeUI("", true) end)
    self:BindClick("ClearCache", function() self.native:OnResetCache() end)
end

function Login:ListZones()
    self.zones = {}
    for _, zone in ipairs(ServerListConfig.Instance:GetServerList():ToTable()) do
        if zone.state ~= HIDDEN_ZONE then
            table.insert(self.zones, zone)
            self:Copy("Window/Zones/Entry", tostring(zone.id))
            self:SetText("Window/Zones/" .. zone.id .. "/Label", zone.name)
            self:BindClick("Window/Zones/" .. zone.id, function() self:ChooseZone(zone) end)
        end
    end
    self:GroupZones()
    if #self.zones > 0 then self:ChooseZone(self:LastZone()) end
end

-- The zones in groups of a row each: a group's toggle, named by its number, shows its zones.
function Login:GroupZones()
    self.groupCount = math.ceil(#self.zones / ZONES_PER_GROUP)
    for group = 1, self.groupCount do
        local first = (group - 1) * ZONES_PER_GROUP + 1
        local last = math.min(group * ZONES_PER_GROUP, #self.zones)
        self:Copy("Window/Groups/Group", tostring(group))
        self:SetText("Window/Groups/" .. group .. "/Label", ("Zones %d-%d"):format(first, last))
        -- Heard beside the group option, which clicks and keeps the group's number; a click binding would take
        -- the toggle over and silence it.
        self:Get("Window/Groups/" .. group, OrvoEngine.UI.Toggle).onValueChanged:AddListener(function(isOn)
            if isOn then self:ShowGroup(group) end
        end)
    end
    self:Find("Window/Groups"):SetActive(self.groupCount > 1)
end

function Login:GroupOf(zone)
    for index, listed in ipairs(self.zones) do
        if listed == zone then return math.ceil(index / ZONES_PER_GROUP) end
    end
end

function Login:ShowGroup(shown)
    for index, zone in ipairs(self.zones) do
        self:Find("Window/Zones/" .. zone.id):SetActive(math.ceil(index / ZONES_PER_GROUP) == shown)
    end
    for group = 1, self.groupCount do
        self:Get("Window/Groups/" .. group, OrvoEngine.UI.Toggle):SetIsOnWithoutNotify(group == shown)
    end
end

function Login:LastZone()
    local last, lastTime = self.zones[1], 0
    for _, zone in ipairs(self.zones) do
        local record = LoginRecord.GetRecord(LoginRecord.LastUserACCID, zone.id)
        if record and record.timestamp > lastTime then last, lastTime = zone, record.timestamp end
    end
    return last
end

function Login:ChooseZone(chosen)
    Client.Zone, Client.ZoneName = chosen.id, chosen.name
    Client.LoginUrls = isOriginMode() and chosen.logins or ServerListConfig.Instance:GetLoginUrls()
    Client.GameUrls = chosen.urls
    self.native.InitServerID = chosen.id
    self:ShowGroup(self:GroupOf(chosen))

    for _, zone in ipairs(self.zones) do
        self:Get("Window/Zones/" .. zone.id, OrvoEngine.UI.Image).color = zone == chosen and CHOSEN_COLOR or OTHER_COLOR
    end
    self:DescribeRole()
end

function Login:DescribeRole()
    local record = LoginRecord.GetRecord(LoginRecord.LastUserACCID, Client.Zone)
    local isKnown = record and record.nickname and record.accid == LoginRecord.LastUserACCID
    local greeting = isKnown and ("Welcome back, " .. record.nickname) or ("Welcome to " .. Client.ZoneName)
    self:SetText("Window/Ready/Role", greeting)
end

function Login:ShowSignedIn(isSignedIn)
    self:Find("Window/SignIn"):SetActive(not isSignedIn)
    self:Find("Window/SignIn/Channel"):SetActive(true)
    self:Find("Window/Ready"):SetActive(isSignedIn)
    self:DescribeRole()
end

function Login:SignIn()
    self.native:OnLoginButtonClick()
end

-- In origin-login mode the account is verified by the zone's own servers, so only now that the zone is chosen.
function Login:Enter()
    if isOriginMode() and not self.hasToken then
        self.native:LoginWithOldMode()
    else
        self.native:OnEnterGameButtonClick()
    end
end

-- What the host asks of the open panel, by name.
Login.Requests = {}

function Login.Requests:Init()
    LoginManager.Instance:SetLoginUIInited()
end

function Login.Requests:UpdateLoginUI(state)
    self.hasToken = false
    self:ShowSignedIn(state == SERVER_LOGIN and isOriginMode())
end

function Login.Requests:CheckOpenNotice()
    if self.native:CheckLoginNoticeExist() then self.native:ShowLoginNoticeUI("", false) end
end

function Login.Requests:AccountLoginOk()
    self.hasToken = true
    self:ShowSignedIn(true)
end

return Login
