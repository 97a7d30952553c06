#include "input/TouchDispatcher.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "base/RetainedSnapshot.hpp"

namespace eng {

struct TouchDispatcher::Handler {
    TouchHandler* handler = nullptr;
    int priority = 0;
    bool swallows = false;
};

struct TouchDispatcher::Impl {
    // A finger between its began and its ended or cancelled phase.
    struct Active {
        RefPtr<Touch> touch;
        std::vector<TouchHandler*> claimers;  // single-touch handlers that claimed it, in serving order
        bool swallowed = false;               // a swallowing claimer hides it from everything after
    };
    enum class Op { AddSingle, AddMulti, Remove };
    struct Pending {
        Op op;
        TouchHandler* handler;
        int priority;
        bool swallows;
    };

    std::vector<Handler> singles;  // ascending priority, equal priorities in registration order
    std::vector<Handler> multis;   // the same order
    std::vector<Active> touches;
    std::vector<Pending> pending;  // asked for during an event, applied after it
    bool dispatching = false;
    bool clearAfterEvent = false;

    static void insertSorted(std::vector<Handler>& list, Handler h) {
        auto at = std::upper_bound(list.begin(), list.end(), h.priority,
                                   [](int p, const Handler& other) { return p < other.priority; });
        list.insert(at, h);
    }

    static bool listed(const std::vector<Handler>& list, const TouchHandler* handler) {
        return std::any_of(list.begin(), list.end(), [&](const Handler& h) { return h.handler == handler; });
    }

    bool registered(const TouchHandler* handler) const { return listed(singles, handler) || listed(multis, handler); }

    void add(Op op, TouchHandler* handler, int priority, bool swallows) {
        if (registered(handler)) return;  // turning touches on twice registers once
        insertSorted(op == Op::AddSingle ? singles : multis, {handler, priority, swallows});
    }

    void remove(TouchHandler* handler) {
        auto drop = [&](std::vector<Handler>& list) {
            std::erase_if(list, [&](const Handler& h) { return h.handler == handler; });
        };
        drop(singles);
        drop(multis);
        // Its claims go with it; a touch it swallowed stays hidden from the others, who never
        // saw it begin.
        for (Active& a : touches) std::erase(a.claimers, handler);
    }

    void apply(const Pending& p) {
        if (p.op == Op::Remove)
            remove(p.handler);
        else
            add(p.op, p.handler, p.priority, p.swallows);
    }

    // Applied now, or queued until the event being dispatched is over.
    void request(const Pending& p) {
        if (dispatching)
            pending.push_back(p);
        else
            apply(p);
    }

    void applyPending() {
        std::vector<Pending> ops;
        ops.swap(pending);
        for (const Pending& p : ops) apply(p);
    }

    Active* find(int id) {
        for (Active& a : touches)
            if (a.touch->id() == id) return &a;
        return nullptr;
    }

    void reset() {
        singles.clear();
        multis.clear();
        touches.clear();
        pending.clear();
        clearAfterEvent = false;
    }

    void deliver(TouchPhase phase, const std::vector<TouchPoint>& points);
    // The event's fingers brought up to date, their ids in host order.
    std::vector<int> track(TouchPhase phase, const std::vector<TouchPoint>& points);
    // The single-touch half: each handler in turn, each of the event's touches.
    void deliverSingle(TouchPhase phase, const std::vector<Handler>& handlers, const std::vector<RefPtr<Touch>>& event);
    // The multi-touch half: the touches nobody swallowed, to each handler at once.
    void deliverMulti(TouchPhase phase, const std::vector<Handler>& handlers, const std::vector<RefPtr<Touch>>& event);
};

namespace {

bool hasId(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

std::vector<int> TouchDispatcher::Impl::track(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // An id listed twice counts once; an unknown id of a later phase is ignored.
    std::vector<int> ids;
    ids.reserve(points.size());
    for (const TouchPoint& p : points) {
        if (hasId(ids, p.id)) continue;
        if (phase == TouchPhase::Began) {
            RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(p.id));
            touch->begin(p);
            touches.push_back({std::move(touch), {}, false});
        } else {
            Active* a = find(p.id);
            if (!a) continue;
            a->touch->moveTo(p);
        }
        ids.push_back(p.id);
    }
    return ids;
}

void TouchDispatcher::Impl::deliverSingle(TouchPhase phase, const std::vector<Handler>& handlers,
                                          const std::vector<RefPtr<Touch>>& event) {
    for (const Handler& h : handlers) {
        for (const RefPtr<Touch>& t : event) {
            if (clearAfterEvent) return;
            Active* a = find(t->id());
            if (!a) continue;
            if (phase == TouchPhase::Began) {
                if (a->swallowed) continue;
                if (h.handler->touchBegan(t.get())) {
                    a->claimers.push_back(h.handler);
                    if (h.swallows) a->swallowed = true;
                }
                continue;
            }
            if (std::find(a->claimers.begin(), a->claimers.end(), h.handler) == a->claimers.end()) continue;
            switch (phase) {
                case TouchPhase::Moved: h.handler->touchMoved(t.get()); break;
                case TouchPhase::Ended: h.handler->touchEnded(t.get()); break;
                case TouchPhase::Cancelled: h.handler->touchCancelled(t.get()); break;
                case TouchPhase::Began: break;
            }
        }
    }
}

void TouchDispatcher::Impl::deliverMulti(TouchPhase phase, const std::vector<Handler>& handlers,
                                         const std::vector<RefPtr<Touch>>& event) {
    if (clearAfterEvent) return;
    TouchSet unclaimed;
    for (const RefPtr<Touch>& t : event) {
        const Active* a = find(t->id());
        if (a && !a->swallowed) unclaimed.push_back(t.get());
    }
    if (unclaimed.empty()) return;
    for (const Handler& h : handlers) {
        if (clearAfterEvent) return;
        switch (phase) {
            case TouchPhase::Began: h.handler->touchesBegan(unclaimed); break;
            case TouchPhase::Moved: h.handler->touchesMoved(unclaimed); break;
            case TouchPhase::Ended: h.handler->touchesEnded(unclaimed); break;
            case TouchPhase::Cancelled: h.handler->touchesCancelled(unclaimed); break;
        }
    }
}

void TouchDispatcher::Impl::deliver(TouchPhase phase, const std::vector<TouchPoint>& points) {
    const std::vector<int> ids = track(phase, points);
    if (ids.empty()) return;

    // Snapshots: what registers or leaves during the event takes effect after it.
    const std::vector<Handler> singleList = singles;
    const std::vector<Handler> multiList = multis;
    std::vector<RefPtr<Touch>> event;
    event.reserve(ids.size());
    for (int id : ids) event.push_back(find(id)->touch);

    // Every handler that may be called is kept alive until the event is over, so a callback
    // may remove its own layer (or another one) or replace the scene.
    RetainedSnapshot<TouchHandler> keep;
    for (const Handler& h : singleList) keep.add(h.handler);
    for (const Handler& h : multiList) keep.add(h.handler);
    dispatching = true;
    deliverSingle(phase, singleList, event);
    deliverMulti(phase, multiList, event);
    dispatching = false;

    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        std::erase_if(touches, [&](const Active& a) { return hasId(ids, a.touch->id()); });
    if (clearAfterEvent)
        reset();
    else
        applyPending();
    // `keep` lets go of the handlers last, once no list points at a handler that is going away.
}

TouchDispatcher& TouchDispatcher::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static TouchDispatcher& dispatcher = *new TouchDispatcher();
    return dispatcher;
}

TouchDispatcher::TouchDispatcher() : m_impl(std::make_unique<Impl>()) {}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addSingleHandler(TouchHandler* handler, int priority, bool swallows) {
    assert(handler && "addSingleHandler: null handler");
    m_impl->request({Impl::Op::AddSingle, handler, priority, swallows});
}

void TouchDispatcher::addMultiHandler(TouchHandler* handler, int priority) {
    assert(handler && "addMultiHandler: null handler");
    m_impl->request({Impl::Op::AddMulti, handler, priority, false});
}

void TouchDispatcher::removeHandler(TouchHandler* handler) { m_impl->request({Impl::Op::Remove, handler, 0, false}); }

bool TouchDispatcher::hasHandler(const TouchHandler* handler) const {
    const Impl& im = *m_impl;
    // The registration as it will stand once the current event is over.
    for (auto it = im.pending.rbegin(); it != im.pending.rend(); ++it) {
        if (it->handler != handler) continue;
        if (it->op == Impl::Op::Remove) return false;
        // An add is ignored when the handler is registered already; either way it is registered.
        return true;
    }
    return im.registered(handler);
}

std::size_t TouchDispatcher::activeTouchCount() const { return m_impl->touches.size(); }

bool TouchDispatcher::isTouchActive(const Touch* touch) const {
    const auto& touches = m_impl->touches;
    return std::any_of(touches.begin(), touches.end(), [&](const Impl::Active& a) { return a.touch == touch; });
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<TouchPoint>& points) {
    Impl& im = *m_impl;
    assert(!im.dispatching && "dispatch: a touch event sent from inside a touch callback");
    if (im.dispatching || points.empty()) return;
    if (phase == TouchPhase::Began) {
        // A began for a finger we still think is down: the host lost its end. Cancel the old
        // touch to whoever holds it, then start afresh.
        std::vector<TouchPoint> stale;
        for (const TouchPoint& p : points)
            if (Impl::Active* a = im.find(p.id))
                stale.push_back({p.id, a->touch->locationInView(), a->touch->location()});
        if (!stale.empty()) im.deliver(TouchPhase::Cancelled, stale);
    }
    im.deliver(phase, points);
}

void TouchDispatcher::forgetTouches() {
    // Safe mid-event too: the event holds its own references and looks each finger up again.
    m_impl->touches.clear();
}

void TouchDispatcher::clear() {
    Impl& im = *m_impl;
    if (im.dispatching) {
        // Nothing more of the current event is delivered; the lists go once it unwinds.
        im.clearAfterEvent = true;
        im.pending.clear();
        return;
    }
    im.reset();
}

}  // namespace eng
