-- Fills the gallery's list items, which are buttons with a label.
local Cells = {}

function Cells.Label(cell, text)
    cell.transform:Find("Label"):GetComponent(typeof(OrvoEngine.UI.Text)).text = text
end

-- Labels a cell by its place, counting from 1. It serves as a list's item callback.
function Cells.Number(cell, index)
    Cells.Label(cell, index + 1)
end

-- Lists reuse their cells, so this replaces what the cell did before.
function Cells.OnClick(cell, action)
    local clicked = cell:GetComponent(typeof(OrvoEngine.UI.Button)).onClick
    clicked:RemoveAllListeners()
    clicked:AddListener(action)
end

return Cells
