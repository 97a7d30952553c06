// The two numbers of a girl. The character choice shows the girls in slots (`Which_Character`
// 1 US, 2 Western, 3 Dubai, 4 Japan, 5 India, 6 Egypt); the play scenes know them by GirlId
// (`SelectedGirl`). Both live in plain ints because the globals that carry them are ints.
#pragma once

namespace lumesca {

enum class GirlId : int { India = 1, Egypt = 2, Dubai = 3, Japan = 4, Western = 5, US = 6 };

// 1 -> 6, 2 -> 5, 3 -> 3, 4 -> 4, 5 -> 1, 6 -> 2; any other value comes back unchanged (the
// character choice rewrites a slot in place and never holds another value; the level choice
// checks the range itself).
constexpr int SlotToGirlId(int slot) {
    switch (slot) {
        case 1: return 6;
        case 2: return 5;
        case 5: return 1;
        case 6: return 2;
        default: return slot;
    }
}

}  // namespace lumesca
