// Director: the one owner of what runs. It retains the running scene (and, during a
// transition, the frozen outgoing one), holds the input queued by the host, and is stepped by
// its caller with a dt; nothing here reads a clock. Drawing happens only on demand (see
// render/Renderer.hpp), never as a side effect of stepping.
//
// One step, in order: advance the platform calendar (platform/Runtime.hpp); deliver the input queued since the last
// step, in arrival order (dropped while a transition runs); step the actions; run the timers (every-frame callbacks,
// then the others); advance a running transition; apply a pending scene replacement; drain the autorelease pool. While
// the animation is stopped (app in the background), a step does nothing at all and input stays queued.
//
// Replacements: several asked for before the switch, the last wins (each was built
// regardless). A replacement asked for during a transition is applied when it ends. A
// transition also lets go of the fingers that were down on the old scene, so the incoming
// scene hears only fingers that go down after it has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "base/Time.hpp"
#include "input/Touch.hpp"

namespace eng {

class Scene;
class Transition;
class View;

class Director {
public:
    static Director& instance();

    // ---- view
    void setView(View* view);
    View* view() const { return m_view; }
    bool hasView() const { return m_view != nullptr; }
    // The frame size before a design resolution is set, the design size after; the shared
    // view's frame size when no view is attached yet.
    Size windowSize() const;
    // View pixels (origin top left) to design units (origin bottom left).
    Vec2 viewToDesign(Vec2 pixels) const;
    // A view tells of each change of its sizes; when it is the one shown, the window size
    // that new layers and scenes take (scene/WindowSize.hpp) follows.
    void viewChanged(const View& view);

    void setStatsDisplay(bool on) { m_stats = on; }
    bool isStatsDisplayed() const { return m_stats; }
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double animationInterval() const { return m_interval; }
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }

    // ---- drawing state after the surface is re-created; cheap, and touch nothing else
    // Every GL object of the old context is gone: the painter makes its own again, and uploads
    // every picture again from memory, on the next frame drawn.
    void invalidateDrawingState();
    void reloadDefaultShaders() { ++m_drawingRebuilds; }
    void reinitPrimitiveDrawing() { ++m_drawingRebuilds; }
    void restoreDefaultDrawingSettings() { ++m_drawingRebuilds; }
    int drawingStateRebuilds() const { return m_drawingRebuilds; }

    // ---- scenes
    // Makes `scene` the running scene at once (the first scene of the process; the host's
    // direct jumps): a transition in progress ends and pending replacements are dropped.
    void runWithScene(Scene* scene);
    // Asks for the switch at the end of the current (or next) step.
    void replaceScene(Scene* scene);
    void replaceScene(Transition* transition);
    // A null scene (or a transition to none) is a caller's mistake: it asserts, and without
    // assertions it is ignored.
    Scene* runningScene() const { return m_running.get(); }
    // The scene (or transition) waiting to be applied, if any.
    bool hasPendingScene() const { return m_nextScene || m_nextTransition; }
    // The transition in progress, its frozen outgoing scene and its progress in [0, 1].
    const Transition* transition() const { return m_transition.get(); }
    Scene* outgoingScene() const { return m_outgoing.get(); }
    float transitionProgress() const;

    // Called each time a replacement takes effect, with the new running scene and the
    // transition that brings it (null for a plain replacement).
    using SceneObserver = std::function<void(Scene* scene, const Transition* transition)>;
    void setSceneObserver(SceneObserver observer) { m_sceneObserver = std::move(observer); }

    // ---- input from the host, delivered at the start of the next step, on the stepping thread.
    // These two may be called from any thread (a host's UI thread delivers touches while its
    // render thread steps).
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> points);
    void queueBackKey();

    // ---- time
    // dt in seconds; a negative dt steps 0. A NaN or infinite dt is a caller's mistake: it
    // asserts, and without assertions the step does nothing.
    void step(float dt);
    std::uint64_t frameCount() const { return m_frames; }
    // Seconds stepped while animating.
    double elapsed() const { return m_elapsed; }
    // Called at the start of every step that runs (the platform clock advances here).
    using StepObserver = std::function<void(float dt)>;
    void setStepObserver(StepObserver observer) { m_stepObserver = std::move(observer); }

    // Drops every scene, action, timer, handler, queued input and setting of the director
    // (tests, host shutdown). The view stays attached only if `keepView`.
    void reset(bool keepView = false);

private:
    Director() = default;
    struct QueuedInput {
        bool backKey = false;
        TouchPhase phase = TouchPhase::Began;
        std::vector<TouchPoint> points;
    };
    void deliverInput();
    void advanceTransition(float dt);
    void applyPendingScene();
    void switchTo(Scene* scene, Transition* transition);
    const View& shownView() const;

    View* m_view = nullptr;
    bool m_stats = false;
    double m_interval = kFrameSeconds;
    bool m_animating = true;
    int m_drawingRebuilds = 0;

    RefPtr<Scene> m_running;
    RefPtr<Scene> m_nextScene;
    RefPtr<Transition> m_nextTransition;
    RefPtr<Transition> m_transition;
    RefPtr<Scene> m_outgoing;
    double m_transitionElapsed = 0;
    SceneObserver m_sceneObserver;
    StepObserver m_stepObserver;

    std::mutex m_inputMutex;
    std::vector<QueuedInput> m_input;  // guarded by m_inputMutex
    std::uint64_t m_frames = 0;
    double m_elapsed = 0;
};

}  // namespace eng
