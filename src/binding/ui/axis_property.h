#pragma once

#include "binding/binding.h"

/// Binds a getter and a setter that take an axis as two properties, such as "minWidth" and "minHeight".
template <auto kGet, auto kSet, class T>
void BindPerAxis(script::TableBuilder<T>& table, const char* horizontalName, const char* verticalName) {
    using Value = std::invoke_result_t<decltype(kGet), T&, int>;
    table.Property(horizontalName, [](T& self) { return (self.*kGet)(0); })
        .WriteOnly(horizontalName, [](T& self, Value value) { (self.*kSet)(0, value); })
        .Property(verticalName, [](T& self) { return (self.*kGet)(1); })
        .WriteOnly(verticalName, [](T& self, Value value) { (self.*kSet)(1, value); });
}
