// Node: an element of the scene graph with a transform, children, actions and timers.
//
// Ownership: a node retains its children; `parent()` does not own. Removing a child or
// destroying a node releases the subtree. Actions and timers belong to the engine's
// ActionManager and Scheduler and are discarded when their node is destroyed.
//
// Transform: local-to-parent = position + R(rotation)·S(scaleX, scaleY)·(q - anchor·contentSize)
// for ordinary nodes (the anchor lands on the position). Layers and scenes are "corner placed":
// the position names the unscaled lower-left corner and scale and rotation pivot about the
// anchor. Rotation is in degrees, positive clockwise on the y-up screen, stored as set.
//
// Running: a node runs between entering and leaving the running scene. Its actions and timers
// only count time while it runs, so those started during construction begin when it enters.
//
// Structural changes during traversal: enter/exit and cleanup walk a retained snapshot of the
// children, so a callback may add or remove children, remove its own node or replace the scene;
// what was detached during the walk is still visited by that walk but is no longer in the tree.
// Draw order: ascending z, then order of arrival (a reorder counts as a new arrival).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.hpp"
#include "base/Ref.hpp"

namespace eng {

class Action;
class Renderer;

class Node : public virtual Ref {
    friend class Making;

public:
    static constexpr int kInvalidTag = -1;
    // A timer callback: a member function taking the step's dt in seconds.
    using Selector = void (Node::*)(float);

    static Node* create();

    // What the engine calls this kind of node ("Node", "Sprite", "Layer", ...).
    virtual const char* kind() const { return "Node"; }
    // The game's class name for the game's own layers and widgets, else empty.
    virtual const char* className() const { return ""; }

    // ---- tree
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // The first child (in draw order) with this tag, or nullptr.
    Node* getChildByTag(int tag) const;
    // Makes `child` the most recently placed child of z, even when z is unchanged.
    void reorderChild(Node* child, int z);
    const std::vector<Node*>& children() const { return m_children; }
    Node* parent() const { return m_parent; }
    int zOrder() const { return m_z; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // ---- transform and look
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 p) { m_position = p; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    Vec2 anchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 a) { m_anchor = a; }
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size s) { m_contentSize = s; }
    // Uniform scale reads the x scale (it is only meaningful when both agree).
    float scale() const { return m_scaleX; }
    void setScale(float s) { m_scaleX = m_scaleY = s; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScaleX(float s) { m_scaleX = s; }
    void setScaleY(float s) { m_scaleY = s; }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    // Visible itself and every ancestor too (what the player can actually see).
    bool isVisibleWithAncestors() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (!n->m_visible) return false;
        return true;
    }
    std::uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t o) { m_opacity = o; }
    Color3 color() const { return m_color; }
    virtual void setColor(Color3 c) { m_color = c; }
    // Whether children's drawing is multiplied by this node's opacity (menus do this).
    bool cascadesOpacity() const { return m_cascadeOpacity; }
    void setCascadesOpacity(bool on) { m_cascadeOpacity = on; }
    bool isCornerPlaced() const { return m_cornerPlaced; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Axis-aligned box of the four transformed corners of (0,0)-(contentSize), in the parent's
    // space. Hidden nodes keep their box.
    Rect boundingBox() const;

    // ---- life in the running scene
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();

    // ---- actions (stepped by the ActionManager, in the order they were started)
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const { return m_actionCount; }

    // ---- timers (see Scheduler.hpp for timing rules)
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0) {
        scheduleSelector(static_cast<Selector>(fn), interval, false);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleSelector(static_cast<Selector>(fn), delay, true);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) {
        unscheduleSelector(static_cast<Selector>(fn));
    }
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const {
        return isSelectorScheduled(static_cast<Selector>(fn));
    }
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAll();
    virtual void update(float /*dt*/) {}

    void scheduleSelector(Selector sel, float intervalOrDelay, bool once);
    void unscheduleSelector(Selector sel);
    bool isSelectorScheduled(Selector sel) const;

    // ---- drawing (on demand only; see Renderer.hpp)
    // Draws this node itself (not its children). `toWorld` maps content space to the screen;
    // `alpha` is the inherited opacity factor in [0,1] (1 unless an ancestor cascades).
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/, float /*alpha*/) const {}
    // Draws the subtree; a hidden node hides its subtree.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, float alpha) const;

protected:
    Node();
    ~Node() override;
    void setCornerPlaced(bool on) { m_cornerPlaced = on; }

private:
    friend class ActionManager;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // retained, in draw order
    int m_z = 0;
    int m_tag = kInvalidTag;
    std::uint64_t m_arrival = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cornerPlaced = false;
    bool m_running = false;
    std::uint8_t m_opacity = 255;
    Color3 m_color = colors::white;
    int m_actionCount = 0;
};

}  // namespace eng
