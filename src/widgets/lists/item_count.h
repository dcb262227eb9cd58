#pragma once

#include "platform/scene/common.h"

// Both are far beyond any real use; a wrong count from a script must not fill the memory.
inline constexpr int kMostListItems = 2'000'000;
inline constexpr int kMostItemObjects = 10'000;

/// The count, or 0 for a negative one. Throws, naming the widget, when it is above `most`.
inline int CheckedItemCount(const Component& widget, std::int64_t count, int most = kMostListItems) {
    if (count > most) throw Error("{0} cannot hold {1} items", widget.GetName(), count);
    return static_cast<int>(std::max<std::int64_t>(count, 0));
}
