-- `typeof` gives the same type for a class every time, so the type is remembered here: asking the native side each
-- time cost more than the call that the type was for.
local native, pcall = typeof, pcall
local known = setmetatable({}, { __mode = "k" })

function typeof(class)
    local found = known[class]
    if found ~= nil then return found end
    local isFound
    isFound, found = pcall(native, class)
    if isFound and found ~= nil then
        known[class] = found
        return found
    end
    return native(class) -- raises its error where the script called
end
