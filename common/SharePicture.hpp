// The share picture: the one routine behind the makeup studio's share and the settings
// drawer's salon picture. It draws a scene into a picture of the size asked, saves it in the
// writable folder as assets::kSharePicture and only then asks the host's share sheet for it.
#pragma once

#include <functional>

namespace eng {
class Node;
}

namespace lumesca {

struct ShareShot {
    eng::Node* scene = nullptr;  // drawn with its children; not owned
    int width = 0;               // the picture's size, pixels
    int height = 0;
    // Run just before the draw (hide the drawer, unsqueeze the scene) and just after it (put
    // all of that back); either may be empty.
    std::function<void()> hide;
    std::function<void()> show;
    // Who asks, for the log line of a failed save: the subsystem, and a name that begins the
    // line when given.
    const char* subsystem = "share";
    const char* who = nullptr;
};

// Takes the picture and hands it to the host. A picture that could not be saved is not
// shared, since the host would be handed an old picture or none at all: one log line, false.
bool TakeSharePicture(const ShareShot& shot);

}  // namespace lumesca
