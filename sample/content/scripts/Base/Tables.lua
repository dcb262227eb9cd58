-- The data tables, read on first use: Tables.Get("normal/BadWords")[1].string is a cell of the row whose id is 1.
-- The client gives a table's rows by their ids, and logs a script that reads a column which the table lacks.

local Tables = {}

local loaded = {}

function Tables.Get(name)
    loaded[name] = loaded[name] or assert(OrvoFramework.ResourceManager.LoadTable(name), "there is no table " .. name)
    return loaded[name]
end

return Tables
