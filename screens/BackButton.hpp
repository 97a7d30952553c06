// The back button that the character choice and the level choice share: "Level_Prev.png" at
// 1.1 x DesignScale, built above the top of the screen and dropped into the upper left corner
// after 0.5 s. Each screen gives it its own idle call (the same loop through its own scales)
// and its own press. The screen owns the button once it is added.
#pragma once

namespace eng {
class Action;
class Node;
class Sprite;
}  // namespace eng

namespace lumesca {

// Adds the back button to `screen`, starts its drop and returns it.
eng::Sprite* AddBackButton(eng::Node* screen);

// A back button's idle call: a rest, then four steps of equal length through `scales`
// (factors of DesignScale), round and round.
struct BackIdle {
    float rest;        // seconds
    float step;        // seconds, each of the four
    double scales[4];  // times DesignScale, in turn
};

// Runs `idle` on `button` and returns the action.
eng::Action* RunBackIdle(eng::Node* button, const BackIdle& idle);

}  // namespace lumesca
