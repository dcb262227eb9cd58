-- Text helpers. The host passes every change of a chat field through Str.DeleteInvalidChar.
local Str = {}

-- What a player types is shown as rich text, so it must not be able to form a tag.
function Str.DeleteInvalidChar(text)
    return (text:gsub("[<>]", ""))
end

return Str
