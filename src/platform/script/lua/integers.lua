-- 64-bit integers. One of fewer than 15 digits is a plain number. A larger one is a value that prints in decimal,
-- computes and compares exactly, and is unique for its number, so that it serves as a table key.
local helpers = ...
local ffi = require "ffi"
local istype, tonumber, tostring, type = ffi.istype, tonumber, tostring, type

local FIRST_WIDE = 1e14
local INTEGER_BYTES = 8

local RawSigned, RawUnsigned = ffi.typeof("int64_t"), ffi.typeof("uint64_t")
local Signed, Unsigned = ffi.typeof("struct { int64_t raw; }"), ffi.typeof("struct { uint64_t raw; }")
local known = setmetatable({}, { __mode = "v" })

local function isWide(value)
    return type(value) == "cdata" and (istype(Signed, value) or istype(Unsigned, value))
end

local function unwrap(value)
    return isWide(value) and value.raw or value
end

local function decimal(raw)
    return (tostring(raw):gsub("U?LL$", ""))
end

local function wrap(raw)
    local number = tonumber(raw)
    if -FIRST_WIDE < number and number < FIRST_WIDE then return number end
    local key = decimal(raw)
    local wide = known[key] or (istype(RawUnsigned, raw) and Unsigned or Signed)(raw)
    known[key] = wide
    return wide
end

local function textOf(value)
    return isWide(value) and decimal(value.raw) or value
end

local metatable = {
    __add = function(a, b) return wrap(unwrap(a) + unwrap(b)) end,
    __sub = function(a, b) return wrap(unwrap(a) - unwrap(b)) end,
    __mul = function(a, b) return wrap(unwrap(a) * unwrap(b)) end,
    __div = function(a, b) return wrap(unwrap(a) / unwrap(b)) end,
    __mod = function(a, b) return wrap(unwrap(a) % unwrap(b)) end,
    __unm = function(a) return wrap(-a.raw) end,
    __eq = function(a, b) return unwrap(a) == unwrap(b) end,
    __lt = function(a, b) return unwrap(a) < unwrap(b) end,
    __le = function(a, b) return unwrap(a) <= unwrap(b) end,
    __concat = function(a, b) return textOf(a) .. textOf(b) end,
    __tostring = textOf,
    __index = { ToNumber = function(self) return tonumber(self.raw) end },
}
ffi.metatype(Signed, metatable)
ffi.metatype(Unsigned, metatable)

function helpers.integerFromBytes(bytes, isUnsigned)
    local holder = isUnsigned and Unsigned() or Signed()
    ffi.copy(holder, bytes, INTEGER_BYTES)
    return wrap(holder.raw)
end

-- Also takes LuaJIT's own literals, such as 5LL.
function helpers.integerToBytes(value)
    local raw = unwrap(value)
    local isUnsigned = istype(RawUnsigned, raw)
    if not isUnsigned and not istype(RawSigned, raw) then return nil end
    return ffi.string(Signed(raw), INTEGER_BYTES), isUnsigned
end
