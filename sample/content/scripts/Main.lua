-- The first script of every run. The host then runs PreLoad and Base/Game_C, calls Game.OnInitOK, and runs
-- Base/EventManager. After a return to the launcher all of that happens again, in a fresh Lua machine.

function Main()
    -- Collect a little all the time rather than a lot now and then, which would show as a hitch.
    collectgarbage("setpause", 120)
    collectgarbage("setstepmul", 400)
    math.randomseed(OrvoFramework.Util.GetTime())
end
