// SceneDump: the running scene as one JSON object, the `dump` command's line. It reads the
// director and the node tree and changes nothing; the tree stays owned by the director.
//
// A node is {"kind","class","picture","plist","x","y","wx","wy","sx","sy","rot","ax","ay",
// "w","h","z","tag","visible","opacity","color","flipX","actions","children"} in that order;
// keys that do not apply to the node are left out (a layer has no picture, only a sprite has
// flipX). `wx`/`wy` is the anchor point carried to design coordinates.
#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace lumesca::standin {

std::string dumpNode(const eng::Node& node);
// {"frame":N,"transition":null|{...},"scene":NODE|null}
std::string dumpScreen(std::uint64_t frame);
// The game class a scene shows ("HelloWorld"), or its engine kind when it names none.
std::string sceneClass(const eng::Scene* scene);

}  // namespace lumesca::standin
