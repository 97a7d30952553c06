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

// A node that reports its destruction, to catch both leaks and early frees.
class WatchedNode : public Node {
public:
    static WatchedNode* create(bool* destroyed) {
        auto* n = new WatchedNode(destroyed);
        n->autorelease();
        return n;
    }
    ~WatchedNode() override { *m_destroyed = true; }

private:
    explicit WatchedNode(bool* destroyed) : m_destroyed(destroyed) {}
    bool* m_destroyed;
};

}  // namespace eng::testing
