#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The named layers by which canvases and renderers sort, before their sorting order. A layer's value is its place
/// counted from "Default", which is 0; higher values draw later.
namespace engine::SortingLayers {

inline constexpr std::string_view kDefault = "Default";

/// From back to front. "Default" goes first unless it is listed.
void Define(std::vector<std::string> names);
/// An unknown name means "Default".
int ValueOf(std::string_view name);
/// "Default" for an unknown value.
std::string NameOf(int value);

}  // namespace engine::SortingLayers
