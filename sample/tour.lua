-- What ./run plays when there is no display: script-runner --tour build/tour sample/tour.lua
-- Each stop is a function in the folder "tour", and begins where the one before it has ended.
local STOPS = {
    "logo",
    "update",
    "login",
    "town",
    "shop",
    "social",
    "home",
    "guild",
    "island",
    "map",
    "battle",
    "dialogue",
    "gallery",
    "hero",
    "wide",
    "relogin",
    "logout",
    "second_login",
    "words",
}

for _, stop in ipairs(STOPS) do
    Harness.Say("Tour: " .. stop)
    require("tour." .. stop)()
end
