/*
 * Implements a retained tree of nodes: insertion keeps a child list sorted by z, and removal takes
 * a child through exit and cleanup before releasing it. Entering and leaving spread the running
 * flag through the subtree, and visit draws in list order, relying on that sorting. Transforms are
 * composed on demand; actions and timers are handed to the ActionManager and Scheduler singletons.
 */
#include "scene/Node.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "action/ActionManager.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Make.hpp"
#include "base/RetainedSnapshot.hpp"
#include "scheduler/Scheduler.hpp"

namespace eng {
namespace {
std::uint64_t g_arrivalCounter = 0;

// Callbacks may restructure the tree while we walk it: the walks go over a retained snapshot.
using ChildSnapshot = RetainedSnapshot<Node>;
}  // namespace

Node::Node() = default;

Node::~Node() {
    ActionManager::instance().removeAllActionsFrom(this);
    // The scheduler keeps plain node pointers, so they must be dropped before this memory goes.
    Scheduler::instance().unscheduleAll(this);
    for (Node* child : m_children) {
        // A child retained elsewhere outlives this node, so its parent link must not dangle.
        child->m_parent = nullptr;
        child->release();
    }
}

Node* Node::create() { return make<Node>(); }

// ---- tree

void Node::addChild(Node* child) { addChild(child, child ? child->m_z : 0, child ? child->m_tag : kInvalidTag); }
void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag) {
    assert(child && "addChild: null child");
    assert(child->m_parent == nullptr && "addChild: the child already has a parent");
    assert(child != this && "addChild: a node cannot be its own child");
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, z);
    // Comes last, so onEnter finds the child linked, tagged and in its place.
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->m_z = z;
    child->m_arrival = ++g_arrivalCounter;
    // After every child of a lower or equal z: the newest of a z draws last.
    auto at =
        std::upper_bound(m_children.begin(), m_children.end(), z, [](int zz, const Node* n) { return zz < n->m_z; });
    // With z values 0, 0, 1 in the list, a new child of z 0 goes in at index 2, ahead of the 1.
    m_children.insert(at, child);
}

void Node::reorderChild(Node* child, int z) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    assert(it != m_children.end() && "reorderChild: not a child of this node");
    if (it == m_children.end()) return;
    // Erasing and reinserting leaves the reference count and running state alone, so no enter or
    // exit callback fires.
    m_children.erase(it);
    insertChild(child, z);
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // Keep the child alive while it hears that it is leaving.
    child->retain();
    if (child->m_running) child->onExit();
    // Without cleanup, timers stay registered and resume counting if the child enters again.
    if (cleanup) child->cleanup();
    it = std::find(m_children.begin(), m_children.end(), child);  // onExit may have changed the list
    // If a nested removal already took the child out, it also released the list's reference, so
    // that must not happen twice.
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) detachChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

// ---- transform

Affine Node::nodeToParentTransform() const {
    const Vec2 ap{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    float c = 1, s = 0;
    if (m_rotation != 0) {
        const double rad = static_cast<double>(m_rotation) * std::numbers::pi / 180.0;
        c = static_cast<float>(std::cos(rad));
        s = static_cast<float>(std::sin(rad));
    }
    // R(clockwise)·S: columns are the images of the unit axes.
    Affine m{c * m_scaleX, -s * m_scaleX, s * m_scaleY, c * m_scaleY, 0, 0};
    const Vec2 base = m_cornerPlaced ? m_position + ap : m_position;
    // The translation puts the scaled and rotated anchor on base. Position x 10, width 100, anchor
    // 0.5, scale 2, no rotation: an ordinary node gets tx = 10 - 100 = -90, a corner-placed one 60
    // - 100 = -40.
    m.tx = base.x - (m.a * ap.x + m.c * ap.y);
    m.ty = base.y - (m.b * ap.x + m.d * ap.y);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so a point passes through the nearest parent first and
    // the root last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, m_contentSize.width, m_contentSize.height});
}

// ---- running

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters through addChild.
    m_running = true;
    ChildSnapshot kids(m_children);
    for (Node* child : kids)
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onExit() {
    ChildSnapshot kids(m_children);
    for (Node* child : kids)
        if (child->m_parent == this && child->m_running) child->onExit();
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    // Unlike the exit walk, this one does not ask whether a child runs: timers can be scheduled on
    // nodes that never entered.
    ChildSnapshot kids(m_children);
    for (Node* child : kids)
        if (child->m_parent == this) child->cleanup();
}

// ---- actions

Action* Node::runAction(Action* action) {
    assert(action && "runAction: null action");
    ActionManager::instance().addAction(action, this);
    return action;
}

void Node::stopAction(Action* action) { ActionManager::instance().removeAction(action); }
void Node::stopActionByTag(int tag) { ActionManager::instance().removeActionByTag(tag, this); }
void Node::stopAllActions() { ActionManager::instance().removeAllActionsFrom(this); }
Action* Node::getActionByTag(int tag) const { return ActionManager::instance().actionByTag(tag, this); }

// ---- timers

void Node::scheduleSelector(Selector sel, float intervalOrDelay, bool once) {
    Scheduler::instance().schedule(this, sel, intervalOrDelay, once);
}
void Node::unscheduleSelector(Selector sel) { Scheduler::instance().unschedule(this, sel); }
bool Node::isSelectorScheduled(Selector sel) const { return Scheduler::instance().isScheduled(this, sel); }
// An interval of 0 without once is what the scheduler treats as an every-frame callback.
void Node::scheduleUpdate() { Scheduler::instance().schedule(this, &Node::update, 0, false); }
void Node::unscheduleUpdate() { Scheduler::instance().unschedule(this, &Node::update); }
void Node::unscheduleAll() { Scheduler::instance().unscheduleAll(this); }

// ---- drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld, float alpha) const {
    if (!m_visible) return;
    const Affine world = parentToWorld * nodeToParentTransform();
    const float childAlpha = m_cascadeOpacity ? alpha * (m_opacity / 255.0f) : alpha;
    // Children of negative z draw behind the node itself, the rest in front; the sorted list lets
    // one iterator serve both loops.
    auto it = m_children.begin();
    for (; it != m_children.end() && (*it)->m_z < 0; ++it) (*it)->visit(renderer, world, childAlpha);
    // The node gets the inherited alpha without its own opacity factor; only its children receive
    // childAlpha.
    draw(renderer, world, alpha);
    for (; it != m_children.end(); ++it) (*it)->visit(renderer, world, childAlpha);
}

}  // namespace eng
