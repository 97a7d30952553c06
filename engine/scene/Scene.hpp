// Scene: the root of what the director shows. Window-sized and corner placed like a layer; the
// director retains the running scene, and a scene owns its children (the game's screen layer).
#pragma once

#include "scene/Node.hpp"

namespace eng {

class Scene : public Node {
    friend class Making;

public:
    static Scene* create();
    const char* kind() const override { return "Scene"; }
    // The game's class of the screen: that of the first child that names one.
    const char* className() const override;

protected:
    Scene();
};

}  // namespace eng
