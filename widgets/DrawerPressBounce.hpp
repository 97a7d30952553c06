// The press animation of the settings drawer's gear and buttons: a quick squeeze that backs
// in to 0.8 x DesignScale over 0.2 s, then a bounce out to the rest scale 1.1 x DesignScale
// over 0.5 s. The node's action list owns it once it runs.
#pragma once

namespace eng {
class Action;
class Node;
}  // namespace eng

namespace lumesca {

// Runs the bounce on `button` and returns it.
eng::Action* DrawerPressBounce(eng::Node* button);

}  // namespace lumesca
