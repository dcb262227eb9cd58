-- The module "OrvoEngine.Profiler": samples where scripts spend their time, and logs the busiest functions on stop.
local sampler = require "jit.profile"

local MODE = "fi1" -- by function, every millisecond
local REPORTED_FUNCTIONS = 20

local Profiler = { isRunning = false, samples = {} }

function Profiler:start()
    if self.isRunning then return end
    local samples = {}
    self.isRunning, self.samples = true, samples
    sampler.start(MODE, function(thread, count)
        local place = sampler.dumpstack(thread, "F", 1)
        samples[place] = (samples[place] or 0) + count
    end)
end

function Profiler:report()
    local places, total = {}, 0
    for place, count in pairs(self.samples) do
        places[#places + 1] = place
        total = total + count
    end
    table.sort(places, function(a, b) return self.samples[a] > self.samples[b] end)

    local lines = { string.format("Script profile: %d samples", total) }
    for i = 1, math.min(#places, REPORTED_FUNCTIONS) do
        lines[#lines + 1] = string.format("%5.1f%%  %s", 100 * self.samples[places[i]] / total, places[i])
    end
    return table.concat(lines, "\n")
end

function Profiler:stop()
    if not self.isRunning then return end
    sampler.stop()
    self.isRunning = false
    Debug.Log(self:report())
end

return Profiler
