/*
 * Keeps the built-in shader files in one constant table, which callers get whole as a span or
 * search by exact name; an unknown name throws.
 */
#include "platform/render/materials/shader_files.h"

#include "platform/base/error.h"

namespace engine {
namespace {

constexpr ShaderFile kFiles[] = {
#include "shader_files.inc"
};

}  // namespace

std::span<const ShaderFile> BuiltInShaderFiles() {
    return kFiles;
}

std::string_view BuiltInShaderText(std::string_view fileName) {
    const auto file = std::ranges::find(kFiles, fileName, &ShaderFile::name);
    if (file == std::end(kFiles)) throw Error("there is no built-in shader file {0}", fileName);
    return file->text;
}

}  // namespace engine
