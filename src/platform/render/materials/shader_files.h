#pragma once

#include <span>
#include <string_view>

namespace engine {

/// A file of platform/render/shaders, compiled into the program.
struct ShaderFile {
    std::string_view name;
    std::string_view text;
};

std::span<const ShaderFile> BuiltInShaderFiles();
/// Throws when there is no such file.
std::string_view BuiltInShaderText(std::string_view fileName);

}  // namespace engine
