/*
 * Checks the scene tree: sibling order and tags, lifetime by reference count, conversion between
 * node and world space, and the running flag. The trees are mostly built detached from any scene,
 * since transforms and ownership need no running frame. A created node is held by the autorelease
 * pool until it drains and after that by its parent or a retain, so the lifetime cases drain the
 * pool by hand and let CountedNode count the deaths. In the geometry cases y grows upwards and a
 * positive rotation turns clockwise.
 */
#include "scene/Node.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/AutoreleasePool.hpp"
#include "director/Director.hpp"
#include "scene/Layer.hpp"
#include "support/CountedNode.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

using testing::EngineFixture;

class NodeTest : public EngineFixture {};

using testing::CountedNode;

// Reads the tags in the order of children(), so the checks on draw order need nothing to be drawn.
std::vector<int> tagsOf(const Node* n) {
    std::vector<int> tags;
    for (const Node* c : n->children()) tags.push_back(c->tag());
    return tags;
}

TEST_F(NodeTest, DrawOrderIsZThenArrivalAndReorderCountsAsArrival) {
    // The z values are 0, -1, 5 and 0 for tags 1 to 4. Sorting by z gives 2, then 1 and 4, then 3,
    // with 1 ahead of 4 because it arrived first.
    Node* root = Node::create();
    root->addChild(Node::create(), 0, 1);
    root->addChild(Node::create(), -1, 2);
    root->addChild(Node::create(), 5, 3);
    root->addChild(Node::create(), 0, 4);
    EXPECT_THAT(tagsOf(root), ::testing::ElementsAre(2, 1, 4, 3));
    // Same z again: tag 1 becomes the newest child of z 0.
    root->reorderChild(root->getChildByTag(1), 0);
    EXPECT_THAT(tagsOf(root), ::testing::ElementsAre(2, 4, 1, 3));
    // Going from z 5 to -2 puts tag 3 below tag 2 at -1, while the untouched siblings keep their
    // order.
    root->reorderChild(root->getChildByTag(3), -2);
    EXPECT_THAT(tagsOf(root), ::testing::ElementsAre(3, 2, 4, 1));
}

TEST_F(NodeTest, DefaultTagIsInvalidNotZero) {
    Node* root = Node::create();
    root->addChild(Node::create());
    // If untagged children carried 0, a lookup of tag 0 would find one by accident.
    EXPECT_EQ(root->children()[0]->tag(), Node::kInvalidTag);
    EXPECT_EQ(root->getChildByTag(0), nullptr);
}

TEST_F(NodeTest, UnrunSceneIsFreedWhenThePoolDrains) {
    int deaths = 0;
    Node* root = CountedNode::create(&deaths);
    root->addChild(CountedNode::create(&deaths));
    // Nothing retains the root, so the drain frees it, and the child goes with it once neither
    // pool nor parent holds it: two deaths.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, RemovingAChildReleasesItsSubtree) {
    int deaths = 0;
    Node* root = Node::create();
    // Keeps the root alive through the drain below; the release at the end of the test pairs with
    // it.
    root->retain();
    Node* child = CountedNode::create(&deaths);
    child->addChild(CountedNode::create(&deaths));
    root->addChild(child);
    AutoreleasePool::instance().drain();
    // After the drain the child and grandchild live on their parents' references alone. Removing
    // the child drops the last one, so both die at once, without another drain.
    EXPECT_EQ(deaths, 0);
    root->removeChild(child);
    EXPECT_EQ(deaths, 2);
    root->release();
}

TEST_F(NodeTest, SpriteLikeNodeAnchorLandsOnPosition) {
    Node* n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    // Half of 100 x 50 lies left of and below the position, so the box starts at 200 - 50 = 150
    // and 300 - 25 = 275.
    n->setPosition(200, 300);
    const Rect box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 150);
    EXPECT_FLOAT_EQ(box.minY(), 275);
    EXPECT_FLOAT_EQ(box.size.width, 100);
    // Rotated a quarter turn clockwise the box turns on its side, still centred.
    n->setRotation(90);
    const Rect r = n->boundingBox();
    EXPECT_NEAR(r.size.width, 50, 1e-3);
    EXPECT_NEAR(r.size.height, 100, 1e-3);
    EXPECT_NEAR(r.midX(), 200, 1e-3);
    // Clockwise: the local +x axis points down the screen.
    const Vec2 tip = n->convertToWorldSpace({100, 25});
    // The local point is the middle of the right edge, 50 units from the anchor. After the turn it
    // lies 50 below the anchor, at 300 - 50 = 250.
    EXPECT_NEAR(tip.x, 200, 1e-3);
    EXPECT_NEAR(tip.y, 250, 1e-3);
}

// Unlike the plain node above, a layer's position names its lower-left corner, and the anchor
// serves only as the pivot. With the pivot on the bottom edge, 500 shrinks to 500 * 0.9 = 450 and
// x stays as it was.
TEST_F(NodeTest, LayerPositionIsTheCornerAndScalePivotsAboutTheAnchor) {
    Layer* layer = Layer::create();
    layer->setAnchorPoint({0.5f, 0});
    layer->setScaleY(0.9f);
    const Vec2 p = layer->convertToWorldSpace({100, 500});
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 450);

    // With the anchor left at its default, the centre, y 512 stays put. The top edge, 512 above
    // the pivot, ends 0.8 * 512 above it.
    Layer* screen = Layer::create();
    screen->setScaleY(0.8f);
    const Vec2 centre = screen->convertToWorldSpace({384, 512});
    EXPECT_FLOAT_EQ(centre.y, 512);
    EXPECT_FLOAT_EQ(screen->convertToWorldSpace({0, 1024}).y, 512 + 0.8f * 512);
}

TEST_F(NodeTest, LayerTurnsAboutItsAnchorAndItsBoxFollowsScaleAndTurn) {
    Layer* layer = Layer::create();  // 768 x 1024, anchor at the centre
    layer->setPosition(100, 0);
    layer->setRotation(90);
    // The pivot sits at the position plus half the size: 100 + 384 = 484 across and 512 up. It
    // must be the same before and after the turn.
    const Vec2 pivot = layer->convertToWorldSpace({384, 512});
    EXPECT_NEAR(pivot.x, 484, 1e-3);
    EXPECT_NEAR(pivot.y, 512, 1e-3);
    // A quarter turn clockwise: the lower-left corner swings up to the top left.
    const Vec2 corner = layer->convertToWorldSpace({0, 0});
    // The corner is (-384, -512) from the pivot. A clockwise quarter turn sends (x, y) to (y, -x),
    // here (-512, 384), which is then added to (484, 512).
    EXPECT_NEAR(corner.x, 100 + 384 - 512, 1e-3);
    EXPECT_NEAR(corner.y, 512 + 384, 1e-3);
    const Rect turned = layer->boundingBox();
    // The turned box is 1024 x 768 about the same pivot, so it starts at 484 - 512 = -28 and 512 -
    // 384 = 128.
    EXPECT_NEAR(turned.minX(), 100 - 128, 1e-3);
    EXPECT_NEAR(turned.minY(), 128, 1e-3);
    EXPECT_NEAR(turned.size.width, 1024, 1e-3);
    EXPECT_NEAR(turned.size.height, 768, 1e-3);
    layer->setRotation(0);
    layer->setScaleX(0.5f);
    layer->setScaleY(0.25f);
    const Rect shrunk = layer->boundingBox();
    // Scaled to 384 x 256 about (484, 512), the box starts at 484 - 192 = 292 and 512 - 128 = 384.
    EXPECT_NEAR(shrunk.minX(), 100 + 192, 1e-3);
    EXPECT_NEAR(shrunk.minY(), 384, 1e-3);
    EXPECT_NEAR(shrunk.size.width, 384, 1e-3);
    EXPECT_NEAR(shrunk.size.height, 256, 1e-3);
}

TEST_F(NodeTest, BoundingBoxIncludesEdgesAndFollowsTheNode) {
    Node* n = Node::create();
    n->setContentSize({10, 10});
    const Rect box = n->boundingBox();
    // Edges count as inside: the far corner is contained, and a rectangle that merely touches it
    // still intersects.
    EXPECT_TRUE(box.containsPoint({10, 10}));
    EXPECT_TRUE(box.intersects(Rect(10, 10, 5, 5)));
    // Hiding a node leaves its box alone, so a caller that wants to skip hidden nodes has to ask
    // for visibility itself.
    n->setVisible(false);
    EXPECT_EQ(n->boundingBox(), box);
    n->setScale(2);
    n->setPosition(5, 0);
    // A plain node's anchor is its lower-left corner, so doubling 10 x 10 grows it up and to the
    // right from (5, 0).
    EXPECT_EQ(n->boundingBox(), Rect(5, 0, 20, 20));
}

TEST_F(NodeTest, SquashedNodeFailsEveryRectangleTestWithoutNaN) {
    Node* parent = Node::create();
    Node* strand = Node::create();
    strand->setContentSize({10, 40});
    // A scale of 0 has no inverse, and a plain division would give infinities or NaN. The
    // conversion must still return a point that is a number and lies outside the node's 10 x 40
    // rectangle, so that a squashed node cannot be hit.
    strand->setScaleY(0);
    parent->addChild(strand);
    const Vec2 local = strand->convertToNodeSpace({0, 0});
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
    EXPECT_FALSE(Rect(0, 0, 10, 40).containsPoint(local));
}

TEST_F(NodeTest, FarOffScreenPositionsAreKeptExactly) {
    Node* n = Node::create();
    n->setPosition(65445552, 10);
    // Floats of this size are 4 apart and 65445552 is a multiple of 4, so the exact comparison is
    // fair.
    EXPECT_EQ(n->position().x, 65445552.0f);
    n->setRotation(429.9439f);
    // Angles past a full turn are kept as given, not wrapped to 69.9439.
    EXPECT_EQ(n->rotation(), 429.9439f);
}

TEST_F(NodeTest, WorldConversionGoesThroughEveryAncestor) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->setPosition(100, 0);
    b->setScale(2);
    c->setPosition(10, 10);
    // From the inside out: 1 + 10 = 11 in b, doubled to 22 in a, then 100 added to x alone, which
    // gives (122, 22).
    const Vec2 w = c->convertToWorldSpace({1, 1});
    EXPECT_FLOAT_EQ(w.x, 100 + 2 * 11);
    EXPECT_FLOAT_EQ(w.y, 22);
    const Vec2 back = c->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}

TEST_F(NodeTest, RunningFollowsTheRunningScene) {
    Scene* scene = runScene();
    Node* n = Node::create();
    EXPECT_FALSE(n->isRunning());
    scene->addChild(n);
    EXPECT_TRUE(n->isRunning());
    // Removal gives up the parent's reference, so this one keeps the node valid for the isRunning
    // check after it.
    n->retain();
    n->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    n->release();
}

}  // namespace
}  // namespace eng
