// The back button that the character choice and the level choice share: "Level_Prev.png" at
// 1.1 x DesignScale, built above the top of the screen and dropped into the upper left corner
// after 0.5 s. Each screen gives it its own idle call (common/PressPulse.hpp) and its own
// press. The screen owns the button once it is added.
#pragma once

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace lumesca {

// Adds the back button to `screen`, starts its drop and returns it.
eng::Sprite* AddBackButton(eng::Node* screen);

}  // namespace lumesca
