// The item list of the game's menus that are made like a C argument list: the first item,
// then the others up to the first null. Values only; the items belong to whoever holds them.
#pragma once

#include <vector>

namespace eng {
class MenuItem;
}

namespace lumesca {

// `first` and the items of `rest` before the first null; empty when `first` is null.
inline std::vector<eng::MenuItem*> ItemsUpToNull(eng::MenuItem* first, const std::vector<eng::MenuItem*>& rest) {
    std::vector<eng::MenuItem*> items;
    if (!first) return items;
    items.push_back(first);
    for (eng::MenuItem* item : rest) {
        if (!item) break;
        items.push_back(item);
    }
    return items;
}

}  // namespace lumesca
