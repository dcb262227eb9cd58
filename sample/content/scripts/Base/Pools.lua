-- Pooled templates for script routines. A pool keeps its template's bundles open until it is released.
--
--     local crates = Pools.Load("SupplyCrate")
--     local crate = crates:Spawn(position, Quaternion.identity)
--     crates:UnSpawn(crate)
--     Pools.Release(crates)
local ResourceManager = OrvoFramework.ResourceManager

local Pools = {}

-- Waits until the template is loaded.
function Pools.Load(templateName)
    local isAnswered, pool = false, nil
    ResourceManager.LoadPrefabAsyncAndCreatePool(templateName, function(answer) isAnswered, pool = true, answer end)
    Yield(function() return isAnswered end)
    assert(pool, "the template " .. templateName .. " could not be loaded")
    return pool
end

-- Once for each Load. The last release destroys the pool's objects.
function Pools.Release(pool)
    ResourceManager.ReleaseResource(pool.Name)
end

return Pools
