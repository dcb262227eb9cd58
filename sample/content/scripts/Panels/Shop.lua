-- The shop: the news from the file server, gems paid for through the channel, and a gift once a day.
local Shop = require("Base.Panel").Define("UI_Shop_Panel")

local NEWS_FILE = "main/news.txt"
local NEWS_FAILED_HINT = 50  -- the box that offers to try again
local GIFT_FLAG = "ShopDailyGift"
local GIFT_GEMS = 20
local PAID, CANCELLED = 0, 2
local IAP = "1"
local COUNTED = "1"  -- the item's count is written before its name

-- What the channel's payment sees of each.
local GOODS = {
    { id = "gems_60", name = "Pouch of gems", count = 60, amount = "0.99", desc = "60 gems to spend in town" },
    { id = "gems_330", name = "Chest of gems", count = 330, amount = "4.99", desc = "330 gems, and a chest to keep" },
}

local cjson = require "cjson"

local gems = 0
local orders = 0

local function fileServer()
    return (Client.FileServerUrl:match("^[^;]+") or ""):gsub("/*$", "/")
end

function Shop:OnOpen()
    self:BindClick("Window/Close", self.Close)
    self:ShowGems()
    self:FetchNews()
    for index, item in ipairs(GOODS) do self:OfferItem(index, item) end
    self:BindClick("Window/Gift/Take", self.TakeGift)
    self:ShowGift()
end

function Shop:OnClose()
    if self.newsRequest then LuaHelper.GetDownloadManager():CloseCallBack(self.newsRequest) end
    self.newsRequest = nil
end

function Shop:FetchNews()
    self.newsRequest = LuaHelper.GetDownloadManager():HttpDownload(fileServer(), NEWS_FILE, function(text)
        self.newsRequest = nil
        if self:IsOpen() then self:SetText("Window/News/Line", text:gsub("%s+$", "")) end
    end, NEWS_FAILED_HINT)
end

function Shop:OfferItem(index, item)
    local entry = "Window/Goods/" .. item.id
    self:Copy("Window/Goods/Item", item.id)
    self:SetText(entry .. "/Name", item.name)
    self:SetText(entry .. "/Desc", item.desc)
    self:SetText(entry .. "/Buy/Label", "Buy for $" .. item.amount)
    self:BindClick(entry .. "/Buy", function() self:Buy(index, item) end)
end

function Shop:Buy(index, item)
    orders = orders + 1
    local order = {
        pay_type = IAP, id = item.id, item_local_id = tostring(index), amount = item.amount, desc = item.desc,
        ratio = "1", type = COUNTED, count = tostring(item.count), name = " gems", cp_order = "order-" .. orders,
    }
    self:SetText("Window/Result", "Waiting for the payment...")
    LuaHelper.PayItem(cjson.encode(order), function(result) self:OnPaid(item, result) end)
end

function Shop:OnPaid(item, result)
    if result == PAID then gems = gems + item.count end
    if not self:IsOpen() then return end
    local outcomes = { [PAID] = ("Paid: %d gems are yours."):format(item.count), [CANCELLED] = "The payment was cancelled." }
    self:SetText("Window/Result", outcomes[result] or "The payment failed. Nothing was charged.")
    self:ShowGems()
end

function Shop:ShowGems()
    self:SetText("Window/Gems", "Gems: " .. gems)
end

function Shop:TakeGift()
    if DailyFlag.HasFlag(GIFT_FLAG) then return self:ShowGift() end
    DailyFlag.SetFlag(GIFT_FLAG)
    gems = gems + GIFT_GEMS
    self:ShowGems()
    Audio.Play(Audio.Sound.Confirm)
    self:ShowGift()
end

-- Until midnight the gift is taken, and a clock counts down to the next one.
function Shop:ShowGift()
    local isTaken = DailyFlag.HasFlag(GIFT_FLAG)
    self:Find("Window/Gift/Take"):SetActive(not isTaken)
    self:Find("Window/Gift/Next"):SetActive(isTaken)
    self:Find("Window/Gift/Clock"):SetActive(isTaken)
    if not isTaken then return end
    local clock = self:Get("Window/Gift/Clock", CountDownTimer)
    clock.OnTimerFinished = function() if self:IsOpen() then self:ShowGift() end end
    clock:StartTimer(DailyFlag.ZeroClickRemained, 0)
end

return Shop
