#include "scene/Scene.hpp"

#include "scene/WindowSize.hpp"

namespace eng {

Scene::Scene() {
    setCornerPlaced(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(windowSize());
}

Scene* Scene::create() {
    Scene* s = new Scene();
    s->autorelease();
    return s;
}

const char* Scene::className() const {
    for (const Node* child : children())
        if (*child->className()) return child->className();
    return "";
}

}  // namespace eng
