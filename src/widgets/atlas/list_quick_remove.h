#pragma once

#include <vector>

/// Removals in constant time, at the price of the list's order.
namespace RuntimeAtlas::ListQuickRemove {

template <class T>
T Pop(std::vector<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// Moves the last element into the hole.
template <class T>
void QuickRemoveAt(std::vector<T>& list, size_t index) {
    T last = Pop(list);
    if (index < list.size()) list[index] = std::move(last);
}

}  // namespace RuntimeAtlas::ListQuickRemove
