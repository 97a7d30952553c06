// ActionFixture: a running scene with one plain node on it, for stepping actions frame by frame.
#pragma once

#include "scene/Node.hpp"
#include "scene/Scene.hpp"
#include "support/EngineFixture.hpp"

namespace eng::testing {

class ActionFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }

    Scene* scene = nullptr;
    Node* node = nullptr;  // owned by the scene
};

}  // namespace eng::testing
