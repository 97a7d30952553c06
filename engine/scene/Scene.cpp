/*
 * Builds a window-sized, corner-placed root node that takes its class name from its children.
 */
#include "scene/Scene.hpp"

#include "base/Make.hpp"
#include "scene/WindowSize.hpp"

namespace eng {

Scene::Scene() {
    setCornerPlaced(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(windowSize());
}

Scene* Scene::create() { return make<Scene>(); }

const char* Scene::className() const {
    // Children are asked in draw order; empty names are passed over.
    for (const Node* child : children())
        if (*child->className()) return child->className();
    return "";
}

}  // namespace eng
