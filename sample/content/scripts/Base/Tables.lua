-- The data tables, read on first use: Tables.Get("normal/BadWords")[1].string is a cell of the row whose id is 1.
local cjson = require "cjson"

local Tables = {}

local loaded = {}

-- A table's file is an array of rows, the first of which holds the column titles.
local function read(name)
    local text = assert(OrvoFramework.ResourceManager.LoadConfig(name), "there is no table " .. name)
    local lines = cjson.decode(text)
    local titles, rows = lines[1], {}
    for i = 2, #lines do
        local row = {}
        for column, title in ipairs(titles) do
            if lines[i][column] ~= cjson.null then row[title] = lines[i][column] end
        end
        rows[row.id] = row
    end
    return rows
end

function Tables.Get(name)
    loaded[name] = loaded[name] or read(name)
    return loaded[name]
end

return Tables
