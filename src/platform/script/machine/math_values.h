#pragma once

#include "platform/script/machine/machine.h"

namespace engine::script {

void CreateMathSlots(lua_State* lua);
void PushMathMetatable(lua_State* lua, Shape shape);

std::string_view NameOf(Shape shape);
/// None for a value that is no math value, even if it has the fields of one.
std::optional<Shape> ShapeOf(lua_State* lua, int index);
std::optional<Shape> ShapeOf(const std::type_info& type);

Fit FitOfMath(lua_State* lua, int index, Shape shape);
/// Of a math value whose component is not a number, as " whose x is a string"; empty when all are numbers.
std::string DescribeWrongComponent(lua_State* lua, int index, Shape shape);

}  // namespace engine::script
