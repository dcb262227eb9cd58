#pragma once

#include "widgets/lists/list_item_pool.h"

/// An item of a list whose items each have their own size.
struct ListItemData {
    int index = 0;  // the caller's number for it, which is also taken as its place in the list
    Vector2 itemSize;
    ListItemPool::Item ItemPoolCtrl;
};

/// Scripts edit such lists, so an entry may be none.
using ListItems = std::vector<std::shared_ptr<ListItemData>>;

/// The size of the item at that place; zero, after logging, past the ends.
inline Vector2 GetItemSize(int index, const ListItems& dataSet) {
    if (index >= 0 && index < std::ssize(dataSet)) return dataSet[index] ? dataSet[index]->itemSize : Vector2();
    Log::Error("Current index is out of range:{0}", index);
    return {};
}
