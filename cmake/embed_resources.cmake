# Writes a source file that embeds every file below a folder; see platform/assets/builtin_files.h.
#   cmake -DFOLDER=... -DOUTPUT=... -P embed_resources.cmake

file(GLOB_RECURSE paths RELATIVE "${FOLDER}" "${FOLDER}/*")
set(source "#include \"platform/assets/builtin_files.h\"\n\nstatic const engine::BuiltinFiles::Embedded kFiles[] = {\n")
foreach(path IN LISTS paths)
    file(SIZE "${FOLDER}/${path}" size)
    file(READ "${FOLDER}/${path}" digits HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${digits}")
    string(APPEND source "    {\"${path}\", {\"${escaped}\", ${size}}},\n")
endforeach()
file(WRITE "${OUTPUT}" "${source}};\n")
