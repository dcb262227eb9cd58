-- Sends every way of loading a script through the state's reader, and `print` to the log.
local loadProfiler = ...
local find, log = Runtime.Scripts.Find, Debug.Log

local findPreloaded = package.loaders[1]
for i = #package.loaders, 1, -1 do package.loaders[i] = nil end
package.loaders[1] = findPreloaded
package.loaders[2] = function(name) return find((name:gsub("%.", "/"))) end

package.preload["OrvoEngine.Profiler"] = loadProfiler

function loadfile(name)
    local wasRead, script = pcall(find, name)
    if type(script) == "function" then return script end
    return nil, wasRead and "cannot open " .. name .. ":" .. script or script
end

function dofile(name)
    return assert(loadfile(name))()
end

function print(...)
    local texts = {}
    for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
    log(table.concat(texts, "\t"))
end
