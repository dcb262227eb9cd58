-- The island's hexagonal tiles, built from the table normal/IslandRow, and the ways across them.
local Board = {}
Board.__index = Board

local COLUMN_WIDTH, ROW_DEPTH = 2.6, 2.25

local function nameOf(column, row)
    return column .. "_" .. row
end

local function copy(pieces, name, parent)
    local object = Object.Instantiate(pieces:Find(name).gameObject, parent)
    object.name = name
    return object
end

function Board:AddCell(column, row, kind, pieces)
    local tile = copy(pieces, kind.tile, self.root)
    local height = kind.tile == "Sand" and -0.2 or IsleOfConquestSceneControl.Lua_GetRandomHeight()
    local position = Vector3.New((column + row % 2 / 2) * COLUMN_WIDTH, height, row * ROW_DEPTH)
    tile.name, tile.transform.position = nameOf(column, row), position

    local cell = { column = column, row = row, position = position, blocks = kind.blocks }
    local piece = kind.piece and copy(pieces, kind.piece, tile.transform)
    if kind.piece == "Chest" then self.chests[cell] = piece end
    self.cells[tile.name] = cell
end

-- `pieces` holds one of each tile and piece to copy.
function Board.Build(root, pieces)
    local board = setmetatable({ root = root, cells = {}, chests = {} }, Board)
    for row, line in ipairs(Tables.Get("normal/IslandRow")) do
        for column = 1, #line.cells do
            local kind = Tables.Get("normal/IslandCell")[line.cells:sub(column, column)]
            if kind then board:AddCell(column, row, kind, pieces) end
        end
    end
    return board
end

function Board:Destroy()
    for index = self.root.childCount - 1, 0, -1 do Object.Destroy(self.root:GetChild(index).gameObject) end
end

function Board:At(column, row)
    return self.cells[nameOf(column, row)]
end

-- The x and z of every tile, in turn.
function Board:Outline()
    local points = {}
    for _, cell in pairs(self.cells) do
        table.insert(points, cell.position.x)
        table.insert(points, cell.position.z)
    end
    return points
end

function Board:OpenNeighbours(cell)
    local shift, found = cell.row % 2, {}
    for _, step in ipairs { { -1, 0 }, { 1, 0 }, { shift - 1, 1 }, { shift, 1 }, { shift - 1, -1 }, { shift, -1 } } do
        local neighbour = self:At(cell.column + step[1], cell.row + step[2])
        if neighbour and not neighbour.blocks then table.insert(found, neighbour) end
    end
    return found
end

-- The x, y and z of each tile after `start` on a shortest way to `goal`; nil when there is none.
function Board:FindPath(start, goal)
    -- Searching from the goal leaves each tile with its next step.
    local queue, nextOf = { goal }, { [goal] = goal }
    for _, cell in ipairs(queue) do
        for _, neighbour in ipairs(self:OpenNeighbours(cell)) do
            if not nextOf[neighbour] then
                nextOf[neighbour] = cell
                table.insert(queue, neighbour)
            end
        end
    end
    if goal.blocks or not nextOf[start] then return nil end

    local path, cell = {}, start
    while cell ~= goal do
        cell = nextOf[cell]
        for _, axis in ipairs { "x", "y", "z" } do table.insert(path, cell.position[axis]) end
    end
    return path
end

return Board
