#include "director/Director.hpp"

#include <cassert>
#include <cmath>

#include "action/ActionManager.hpp"
#include "audio/Audio.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Time.hpp"
#include "director/Transition.hpp"
#include "director/View.hpp"
#include "input/BackKeyDispatcher.hpp"
#include "input/TouchDispatcher.hpp"
#include "platform/Runtime.hpp"
#include "render/GlPainter.hpp"
#include "scene/Scene.hpp"
#include "scene/WindowSize.hpp"
#include "scheduler/Scheduler.hpp"

namespace eng {

Director& Director::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static Director& director = *new Director();
    return director;
}

const View& Director::shownView() const { return m_view ? *m_view : View::shared(); }

void Director::setView(View* view) {
    m_view = view;
    viewChanged(shownView());
}

void Director::viewChanged(const View& view) {
    if (&view == &shownView()) setWindowSize(view.designSize());
}

Size Director::windowSize() const { return shownView().designSize(); }

Vec2 Director::viewToDesign(Vec2 pixels) const { return shownView().viewToDesign(pixels); }

float Director::transitionProgress() const {
    if (!m_transition) return 1;
    const double d = m_transition->duration();
    if (d <= 0) return 1;
    const double p = m_transitionElapsed / d;
    return p >= 1 ? 1.0f : static_cast<float>(p);
}

void Director::invalidateDrawingState() {
    ++m_drawingRebuilds;
    GlPainter::instance().invalidate();
}

// ---- scenes

void Director::runWithScene(Scene* scene) {
    assert(scene && "runWithScene: null scene");
    if (!scene) return;
    // "Now" overrides everything in flight: a transition ends at once and nothing asked for
    // earlier replaces this scene later.
    m_nextScene.reset();
    m_nextTransition.reset();
    if (m_transition) {
        if (m_outgoing) m_outgoing->cleanup();
        m_outgoing.reset();
        m_transition.reset();
        m_transitionElapsed = 0;
    }
    switchTo(scene, nullptr);
}

void Director::replaceScene(Scene* scene) {
    assert(scene && "replaceScene: null scene");
    if (!scene) return;
    m_nextTransition.reset();
    m_nextScene = scene;
}

void Director::replaceScene(Transition* transition) {
    assert(transition && transition->scene() && "replaceScene: null transition or a transition to no scene");
    if (!transition || !transition->scene()) return;
    m_nextScene.reset();
    m_nextTransition = transition;
}

void Director::applyPendingScene() {
    if (m_transition) return;  // applied when the transition ends
    if (m_nextScene) {
        RefPtr<Scene> next = std::move(m_nextScene);
        switchTo(next.get(), nullptr);
    } else if (m_nextTransition) {
        RefPtr<Transition> t = std::move(m_nextTransition);
        switchTo(t->scene(), t.get());
    }
}

void Director::switchTo(Scene* scene, Transition* transition) {
    RefPtr<Scene> old = m_running;
    RefPtr<Scene> keep(scene);
    if (old && old.get() != scene) {
        if (old->isRunning()) old->onExit();
        if (transition) {
            m_outgoing = old;  // drawn frozen until the transition ends
        } else {
            old->cleanup();
        }
    }
    m_running = scene;
    if (transition) {
        m_transition = transition;
        m_transitionElapsed = 0;
        // The fingers on the old scene end with it: none of them reaches the incoming one.
        TouchDispatcher::instance().forgetTouches();
    }
    if (!scene->isRunning()) scene->onEnter();
    if (m_sceneObserver) m_sceneObserver(scene, transition);
}

void Director::advanceTransition(float dt) {
    if (!m_transition) return;
    m_transitionElapsed += dt;
    if (m_transitionElapsed + kTimeSlack < m_transition->duration()) return;
    if (m_outgoing) m_outgoing->cleanup();
    m_outgoing.reset();
    m_transition.reset();
    m_transitionElapsed = 0;
}

// ---- input

void Director::queueTouches(TouchPhase phase, std::vector<TouchPoint> points) {
    if (points.empty()) return;
    std::lock_guard lock(m_inputMutex);
    m_input.push_back({false, phase, std::move(points)});
}

void Director::queueBackKey() {
    std::lock_guard lock(m_inputMutex);
    m_input.push_back({true, TouchPhase::Began, {}});
}

void Director::deliverInput() {
    std::vector<QueuedInput> input;
    {
        // Only the hand-over is locked: the handlers run unlocked, so they may queue input
        // themselves and a host thread is never kept waiting for a frame.
        std::lock_guard lock(m_inputMutex);
        input.swap(m_input);
    }
    for (QueuedInput& in : input) {
        if (m_transition) continue;  // nothing is dispatched while a transition runs
        if (in.backKey) {
            BackKeyDispatcher::instance().dispatch();
            continue;
        }
        // The dispatcher and the handlers work in design units: the conversion is the view's,
        // at the moment the event is delivered.
        for (TouchPoint& p : in.points) p.design = viewToDesign(p.view);
        TouchDispatcher::instance().dispatch(in.phase, in.points);
    }
}

// ---- time

void Director::step(float dt) {
    // One NaN would poison every clock, action and timer it reached, for good.
    assert(std::isfinite(dt) && "step: dt must be finite");
    if (!std::isfinite(dt)) return;
    if (!m_animating) return;
    if (dt < 0) dt = 0;
    advanceClock(dt);  // the calendar and the music move with the frames, never on their own
    Audio::instance().advance(dt);
    if (m_stepObserver) m_stepObserver(dt);
    deliverInput();
    ActionManager::instance().step(dt);
    Scheduler::instance().step(dt);
    advanceTransition(dt);
    applyPendingScene();
    AutoreleasePool::instance().drain();
    ++m_frames;
    m_elapsed += dt;
}

void Director::reset(bool keepView) {
    if (m_running && m_running->isRunning()) m_running->onExit();
    if (m_outgoing && m_outgoing->isRunning()) m_outgoing->onExit();
    if (m_running) m_running->cleanup();
    if (m_outgoing) m_outgoing->cleanup();
    m_running.reset();
    m_outgoing.reset();
    m_nextScene.reset();
    m_nextTransition.reset();
    m_transition.reset();
    m_transitionElapsed = 0;
    {
        std::lock_guard lock(m_inputMutex);
        m_input.clear();
    }
    m_sceneObserver = nullptr;
    m_stepObserver = nullptr;
    ActionManager::instance().clear();
    Scheduler::instance().clear();
    TouchDispatcher::instance().clear();
    BackKeyDispatcher::instance().clear();
    AutoreleasePool::instance().drain();
    m_stats = false;
    m_interval = kFrameSeconds;
    m_animating = true;
    m_drawingRebuilds = 0;
    m_frames = 0;
    m_elapsed = 0;
    if (!keepView) {
        m_view = nullptr;
        View::shared().reset();
    }
    viewChanged(shownView());
}

}  // namespace eng
