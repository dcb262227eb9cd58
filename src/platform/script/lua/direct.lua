-- The Lua side of the direct route (see binder/direct.h). Each member on it gets a function, written out as straight
-- code, that checks the arguments' kinds and calls the member's C entry through the foreign function interface. The
-- compiler makes that call inside the script's trace. Whatever the entry refuses, and any argument of another kind,
-- goes the general way, which raises the same errors as before; a failure of the native side is raised here.
local helpers, boxes, objects = ... -- boxes: every userdata of ours, as a key; objects: the userdata of each object
local pushObject = helpers.pushDirectObject -- the userdata of the object that the last call gave, made for it
local ffi = require "ffi"
local concat, format, setmetatable, type = table.concat, string.format, setmetatable, type

local DONE, RAISED = 0, 2
local C_TYPES = { n = "double", i = "double", b = "bool", o = "const void*", t = "const void*" }
local LUA_TYPES = { n = "number", i = "number", b = "boolean" }

-- The check of an argument of the kind that `letter` names; an object and a type are our userdata, which the entry
-- checks.
local function checkOf(letter, name)
    if letter == "o" or letter == "t" then return format("boxes[%s]", name) end
    return format("type(%s) == %q", name, LUA_TYPES[letter])
end
local SHAPES = { "Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Rect" } -- in the order of their numbers
local RESULT_COUNT = 4

local entryTypes = {}

local function entryOf(declaration, address)
    local entryType = entryTypes[declaration]
    if not entryType then
        entryType = ffi.typeof(declaration)
        entryTypes[declaration] = entryType
    end
    return ffi.cast(entryType, address)
end

local function shapeOf(letter)
    return helpers.spreadShapes[SHAPES[letter:byte() - ("0"):byte() + 1]]
end

-- The results are read into locals before anything else runs, and the value is made from those.
local function readOf(letter)
    if letter == "-" then return "" end
    -- An object comes as its instance's number, or 0 for none. The userdata that stands for it is found, or made,
    -- before the call is closed, while the object that the entry kept is still the one that it gave.
    if letter == "o" then
        return "local r1 = results[0]; local value = nil; "
            .. "if r1 ~= 0 then value = objects[r1]; if value == nil then value = pushObject() end end"
    end
    if C_TYPES[letter] then return "local r1 = results[0]" end
    local names, reads = {}, {}
    for i in ipairs(shapeOf(letter).keys) do
        names[i] = "r" .. i
        reads[i] = format("results[%d]", i - 1)
    end
    return "local " .. concat(names, ", ") .. " = " .. concat(reads, ", ")
end

local function valueOf(letter, metatable)
    if C_TYPES[letter] then return letter == "b" and "r1 ~= 0" or "r1" end
    local fields = {}
    for i, key in ipairs(shapeOf(letter).keys) do fields[i] = format("%s = r%d", key, i) end
    return "setmetatable({ " .. concat(fields, ", ") .. " }, " .. (metatable or "metatable") .. ")"
end

-- The statement that gives the result. The value is returned from a local: a tail call of `setmetatable` would end
-- the trace when a metamethod called the getter.
local function returnOf(letter, metatable)
    if letter == "-" then return "return" end
    if letter == "o" then return "return value" end
    return "local value = " .. valueOf(letter, metatable) .. "; return value"
end

-- `open[0]` is 1 from a call of an entry until its results, or its failure, have been taken. Lua code can run in
-- between: a debug hook, and a finaliser. A direct call that such code makes meanwhile goes the general way, so
-- that it neither overwrites the results nor takes the failure of the call that it interrupted. `raise` closes the
-- call after taking the failure, and the native side closes one that an error left open, at the next call into
-- scripts from outside them.
local HEADING = "local entry, target, results, general, raise, boxes, open, metatable, rawget, setmetatable, type, "
    .. "objects, pushObject = ..."

-- The statements that call the entry, given the arguments, and give its result or raise its failure.
-- `form` names the entry and the metatable of one form of several, and writes its math arguments where the entry
-- reads them, inside the call, so that no other call overwrites them meanwhile.
local function callOf(passed, result, indent, form)
    return concat({
        "if open[0] == 0 then",
        "    open[0] = 1",
        form and form.writes or "",
        "    local status = " .. (form and form.entry or "entry") .. "(" .. passed .. ")",
        "    if status == " .. DONE .. " then",
        "        " .. readOf(result),
        "        open[0] = 0",
        "        " .. returnOf(result, form and form.metatable),
        "    end",
        "    if status == " .. RAISED .. " then return raise() end",
        "    open[0] = 0",
        "end",
    }, "\n" .. indent)
end

-- A method, a getter or a setter of plain values: self, then the arguments. Each passes on what it was given, so that
-- the general way sees the same number of arguments and says "no value" for one that is missing. A getter of a math
-- value takes self by name: a collection step that its new table starts may begin a trace inside it, and the
-- compiler cannot return from a function of varying arguments to a frame below such a trace's start.
local function writeCall(arguments, result, isMethod)
    local names, checks, cTypes = {}, { "boxes[self]" }, { "const void*", "void*" }
    for i = 1, #arguments do
        local letter = arguments:sub(i, i)
        names[i] = "a" .. i
        checks[#checks + 1] = checkOf(letter, "a" .. i)
        cTypes[#cTypes + 1] = C_TYPES[letter]
    end
    cTypes[#cTypes + 1] = "double*"
    local passed = concat({ "target", "self", unpack(names) }, ", ")
    local named = concat({ "self", unpack(names) }, ", ")
    local isVarying = isMethod or not shapeOf(result)
    local source = concat({
        HEADING,
        "return function(" .. (isVarying and "..." or named) .. ")",
        isVarying and "    local " .. named .. " = ..." or "",
        "    if " .. concat(checks, " and ") .. " then",
        "        " .. callOf(passed .. ", results", result, "        "),
        "    end",
        "    return general(" .. (isVarying and "..." or named) .. ")",
        "end",
    }, "\n")
    return source, "int (*)(" .. concat(cTypes, ", ") .. ")"
end

-- A setter of a math value, which takes the value apart as the general setter would read it.
local function writeSpread(shapeLetter)
    local shape = shapeOf(shapeLetter)
    local names, reads, checks, defaults, cTypes = {}, {}, {}, {}, { "const void*", "void*" }
    for i, key in ipairs(shape.keys) do
        names[i] = "c" .. i
        reads[i] = format("rawget(value, %q)", key)
        checks[i] = format("type(c%d) == 'number'", i)
        local default = shape.defaults[key]
        if default then defaults[#defaults + 1] = format("if c%d == nil then c%d = %s end", i, i, default) end
        cTypes[#cTypes + 1] = "double"
    end
    local components = concat(names, ", ")
    local source = concat({
        HEADING,
        "return function(...)",
        "    local self, value = ...",
        "    if boxes[self] and type(value) == 'table' then",
        "        local " .. components .. " = " .. concat(reads, ", "),
        "        " .. concat(defaults, " "),
        "        if " .. concat(checks, " and ") .. " then",
        "            " .. callOf("target, self, " .. components, "-", "            "),
        "        end",
        "    end",
        "    return general(...)",
        "end",
    }, "\n")
    return source, "int (*)(" .. concat(cTypes, ", ") .. ")"
end

-- A method of several forms, or with defaults, or with math values among its arguments. Each form is tried in turn,
-- by the number and kinds of the arguments; the native side has made sure that no two forms accept the same ones,
-- so that the form that suits is the one that the general way would choose. A missing argument or a nil takes the
-- form's default. Whatever suits no form goes the general way.
local FORMS_HEADING = "local forms, results, general, raise, boxes, open, rawget, setmetatable, type, select, objects, "
    .. "pushObject = ..."

local function writeForms(forms)
    local most = 0
    for _, form in ipairs(forms) do most = math.max(most, #form.arguments) end
    local given = {}
    for i = 1, most do given[i] = "a" .. i end
    local lines = { FORMS_HEADING }
    local blocks = {}
    for f, form in ipairs(forms) do
        local prefix = "f" .. f .. "_"
        lines[#lines + 1] = format("local %sentry, %starget, %smetatable = forms[%d].entry, forms[%d].target, forms[%d].metatable",
            prefix, prefix, prefix, f, f, f)
        local arguments, checks, passed, writes, reads = form.arguments, {}, { prefix .. "target", "self" }, {}, {}
        local firstDefault = #arguments - #form.defaults + 1
        for i = #arguments + 1, most do checks[#checks + 1] = "a" .. i .. " == nil" end
        for i = 1, #arguments do
            local letter, name = arguments:sub(i, i), prefix .. "b" .. i
            reads[#reads + 1] = format("local %s = a%d", name, i)
            if i >= firstDefault then
                lines[#lines + 1] = format("local %sd%d = forms[%d].defaults[%d]", prefix, i, f, i - firstDefault + 1)
                reads[#reads + 1] = format("if %s == nil then %s = %sd%d end", name, name, prefix, i)
            end
            if C_TYPES[letter] then
                checks[#checks + 1] = checkOf(letter, name)
                passed[#passed + 1] = name
            else
                local shape, buffer = shapeOf(letter), prefix .. "m" .. i
                lines[#lines + 1] = format("local %s = forms[%d].buffers[%d]", buffer, f, i)
                for k, key in ipairs(shape.keys) do
                    local component = format("%sc%d_%d", prefix, i, k)
                    reads[#reads + 1] = format("local %s = type(%s) == 'table' and rawget(%s, %q)", component, name, name, key)
                    local default = shape.defaults[key]
                    if default then
                        reads[#reads + 1] = format("if %s == nil then %s = %s end", component, component, default)
                    end
                    checks[#checks + 1] = format("type(%s) == 'number'", component)
                    writes[#writes + 1] = format("%s[%d] = %s", buffer, k - 1, component)
                end
                passed[#passed + 1] = buffer
            end
        end
        passed[#passed + 1] = "results"
        local call = callOf(concat(passed, ", "), form.result, "            ", {
            entry = prefix .. "entry",
            metatable = prefix .. "metatable",
            writes = "    " .. concat(writes, "; "),
        })
        blocks[#blocks + 1] = concat({
            "        do",
            "            " .. concat(reads, "\n            "),
            "            if " .. (#checks > 0 and concat(checks, " and ") or "true") .. " then",
            "            " .. call,
            "            end",
            "        end",
        }, "\n")
    end
    lines[#lines + 1] = "return function(self, ...)"
    lines[#lines + 1] = "    local " .. (most > 0 and concat(given, ", ") .. " = ..." or "_ = nil")
    lines[#lines + 1] = "    if boxes[self] and select('#', ...) <= " .. most .. " then"
    lines[#lines + 1] = concat(blocks, "\n")
    lines[#lines + 1] = "    end"
    lines[#lines + 1] = "    return general(self, ...)"
    lines[#lines + 1] = "end"
    return concat(lines, "\n")
end

local makers = {} -- by the source, which is the same for all members of one form

local open -- see HEADING

function helpers.direct(general, address, target, arguments, result, isSpread, isMethod, raise, openAddress,
                        metatable)
    open = open or ffi.cast("int32_t*", openAddress)
    local source, declaration
    if isSpread then
        source, declaration = writeSpread(arguments)
    else
        source, declaration = writeCall(arguments, result, isMethod)
    end
    local maker = makers[source]
    if not maker then
        maker = assert(loadstring(source, "=direct route"))
        makers[source] = maker
    end
    local results = ffi.new("double[?]", RESULT_COUNT)
    return maker(entryOf(declaration, address), target, results, general, raise, boxes, open, metatable, rawget,
        setmetatable, type, objects, pushObject)
end

-- The Lua function of a member of several forms (see writeForms). Each form is { address, target, arguments, result,
-- defaults, metatable }.
function helpers.directForms(general, forms, raise, openAddress)
    open = open or ffi.cast("int32_t*", openAddress)
    for _, form in ipairs(forms) do
        local cTypes = { "const void*", "void*" }
        form.buffers = {}
        for i = 1, #form.arguments do
            local letter = form.arguments:sub(i, i)
            if C_TYPES[letter] then
                cTypes[#cTypes + 1] = C_TYPES[letter]
            else
                cTypes[#cTypes + 1] = "const double*"
                form.buffers[i] = ffi.new("double[?]", RESULT_COUNT)
            end
        end
        cTypes[#cTypes + 1] = "double*"
        form.entry = entryOf("int (*)(" .. concat(cTypes, ", ") .. ")", form.address)
    end
    local source = writeForms(forms)
    local maker = makers[source]
    if not maker then
        maker = assert(loadstring(source, "=direct route"))
        makers[source] = maker
    end
    return maker(forms, ffi.new("double[?]", RESULT_COUNT), general, raise, boxes, open, rawget, setmetatable, type,
        select, objects, pushObject)
end
