-- What the stages that the player walks through have in common.
local Places = {}

Places.PLAYER_MODEL = "Hero"

-- Hangs a name over an object of a scene. It stays with the scene.
function Places.Label(transform, text, height)
    local object = transform.gameObject
    if object:GetComponent(typeof(BubbleInfo)) then return end
    local bubble = object:AddComponent(typeof(BubbleInfo))
    bubble.UIOffset = Vector3.New(0, height, 0)
    bubble:Create3DUIByCustomPrefab(object.name .. "_Label", "UI_BubblePlace_Item", true, function(label)
        label.transform:Find("Plate/Name"):GetComponent(typeof(OrvoEngine.UI.Text)).text = text
    end)
end

-- The point of the level ground under the finger; nil for the sky.
function Places.TappedPoint()
    local camera, finger = OrvoEngine.Camera.main, OrvoEngine.Input.mousePosition
    local eye = camera.transform.position
    local way = camera:ScreenToWorldPoint(Vector3.New(finger.x, finger.y, 1)) - eye
    if way.y < 0 then return eye - way * (eye.y / way.y) end
end

-- Shows the ripple that tells where the player is going; without a position, hides it.
function Places.Mark(marker, position)
    marker.gameObject:SetActive(false)
    if not position then return end
    marker.position = position
    marker.gameObject:SetActive(true)
end

-- The first row of a table that has that value in that column.
function Places.FindRow(tableName, column, value)
    for _, row in ipairs(Tables.Get(tableName)) do
        if row[column] == value then return row end
    end
end

return Places
