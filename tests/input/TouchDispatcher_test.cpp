/*
 * Drives the touch dispatcher through the director's queue and compares the order in which
 * handlers are called. Probe layers write each callback to one log owned by the fixture, and a
 * test sends events one frame at a time and then compares the whole log. A table covers priority,
 * claiming and swallowing; separate tests change the handlers from inside a callback, where the
 * log shows who still hears the current event and who hears the next. Probes register in the order
 * they are added, which decides ties in priority.
 */
#include "input/TouchDispatcher.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Make.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "scene/Layer.hpp"
#include "support/EngineFixture.hpp"

namespace eng {
namespace {

using Log = std::vector<std::string>;

enum class Kind { Single, Multi };

// A layer that writes every callback it gets into a shared log ("A.began1", "M.moved[1,2]").
class Probe : public Layer {
    friend class eng::Making;

public:
    // An empty claims function means the probe claims each touch. Priority and swallowing are the
    // dispatcher's registration values, and swallowing is not passed on for a multi-touch probe.
    static Probe* create(std::string name, Log& log, Kind kind, int priority = 0, bool swallows = false,
                         std::function<bool(Touch*)> claims = {}) {
        return eng::make<Probe>(std::move(name), log, kind, priority, swallows, std::move(claims));
    }

    // Runs once, inside the next callback of this probe.
    std::function<void(Probe*)> onCallback;

    bool touchBegan(Touch* t) override {
        const bool claim = !m_claims || m_claims(t);
        // A refused touch is logged with a trailing dash, as in "S.began1-". The claim is worked
        // out before the callback hook runs, so a hook cannot change the answer for this touch.
        note("began" + std::to_string(t->id()) + (claim ? "" : "-"));
        return claim;
    }
    void touchMoved(Touch* t) override { note("moved" + std::to_string(t->id())); }
    void touchEnded(Touch* t) override { note("ended" + std::to_string(t->id())); }
    void touchCancelled(Touch* t) override { note("cancelled" + std::to_string(t->id())); }
    void touchesBegan(const TouchSet& s) override { note("began" + ids(s)); }
    void touchesMoved(const TouchSet& s) override { note("moved" + ids(s)); }
    void touchesEnded(const TouchSet& s) override { note("ended" + ids(s)); }
    void touchesCancelled(const TouchSet& s) override { note("cancelled" + ids(s)); }

protected:
    void registerTouchHandler() override {
        if (m_kind == Kind::Single)
            TouchDispatcher::instance().addSingleHandler(this, m_priority, m_swallows);
        else
            TouchDispatcher::instance().addMultiHandler(this, m_priority);
    }

private:
    Probe(std::string name, Log& log, Kind kind, int priority, bool swallows, std::function<bool(Touch*)> claims)
        : m_name(std::move(name)),
          m_log(log),
          m_kind(kind),
          m_priority(priority),
          m_swallows(swallows),
          m_claims(std::move(claims)) {
        // Being enabled here does not register the probe yet; that waits until it belongs to the
        // running scene. The members are already initialised at this point, so
        // registerTouchHandler can read them whenever it is called.
        setTouchEnabled(true);
    }
    static std::string ids(const TouchSet& s) {
        std::string out = "[";
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i) out += ',';
            out += std::to_string(s[i]->id());
        }
        out += ']';
        return out;
    }
    void note(const std::string& what) {
        m_log.push_back(m_name + "." + what);
        // The exchange empties the hook before calling it, so a hook that causes another callback
        // on this probe does not run again. The log entry is written first and so precedes
        // whatever the hook sets off.
        if (onCallback) std::exchange(onCallback, nullptr)(this);
    }

    std::string m_name;
    // A reference to the fixture's log, shared by its probes so that their entries interleave in
    // true call order. The log must outlive the probe.
    Log& m_log;
    Kind m_kind;
    int m_priority;
    bool m_swallows;
    std::function<bool(Touch*)> m_claims;
};

struct Event {
    TouchPhase phase;
    std::vector<int> ids;
};

class TouchDispatcherTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    // Queues one host event (all fingers at the same point) and steps a frame to deliver it.
    void send(TouchPhase phase, const std::vector<int>& ids, Vec2 design = {100, 100}) {
        std::vector<TouchPoint> points;
        // The queue takes view coordinates while tests think in design coordinates, so the point
        // is converted here and the dispatcher's conversion brings it back.
        for (int id : ids) points.push_back({id, View::shared().designToView(design)});
        Director::instance().queueTouches(phase, points);
        frames(1);
    }
    Probe* add(Probe* p, Node* parent = nullptr) {
        (parent ? parent : scene)->addChild(p);
        return p;
    }

    Scene* scene = nullptr;
    Log log;
};

// ---- serving order, claims and swallowing, as one table

struct HandlerRow {
    const char* name;
    Kind kind;
    int priority;
    bool swallows;
    std::vector<int> claims;  // ids it claims at began; empty: all
};

struct OrderCase {
    const char* title;
    std::vector<HandlerRow> handlers;  // in registration order
    std::vector<Event> events;
    Log expected;
};

using B = Event;
constexpr TouchPhase kBegan = TouchPhase::Began;
constexpr TouchPhase kMoved = TouchPhase::Moved;
constexpr TouchPhase kEnded = TouchPhase::Ended;
constexpr TouchPhase kCancelled = TouchPhase::Cancelled;

// In the first row P5 is served before Mm1 although 5 is greater than -1, because single-touch
// handlers come before multi-touch ones and priority sorts within each group. In the row with ids
// {3, 2, 1}, S claims just 2, so M gets [3,1]; the later ended for 2 alone leaves M nothing, and
// it is not called with an empty set. In the repeated began row, both handlers hear cancelled for
// the old touch before the new began.
const std::vector<OrderCase> kOrderCases = {
    {"ascending priority, equal priority in registration order, multi-touch last",
     {{"P5", Kind::Single, 5, false, {}},
      {"M1", Kind::Multi, 0, false, {}},
      {"Pm3", Kind::Single, -3, false, {}},
      {"A0", Kind::Single, 0, false, {}},
      {"B0", Kind::Single, 0, false, {}},
      {"Mm1", Kind::Multi, -1, false, {}},
      {"M2", Kind::Multi, 0, false, {}}},
     {B{kBegan, {1}}, B{kMoved, {1}}},
     {"Pm3.began1", "A0.began1", "B0.began1", "P5.began1", "Mm1.began[1]", "M1.began[1]", "M2.began[1]", "Pm3.moved1",
      "A0.moved1", "B0.moved1", "P5.moved1", "Mm1.moved[1]", "M1.moved[1]", "M2.moved[1]"}},
    {"a swallowing claim hides the touch from everything after it, in every phase",
     {{"S", Kind::Single, -5, true, {}}, {"T", Kind::Single, 0, false, {}}, {"M", Kind::Multi, 0, false, {}}},
     {B{kBegan, {1}}, B{kMoved, {1}}, B{kEnded, {1}}},
     {"S.began1", "S.moved1", "S.ended1"}},
    {"a swallower that refuses swallows nothing and hears no later phase",
     {{"S", Kind::Single, -5, true, {9}}, {"T", Kind::Single, 0, false, {}}, {"M", Kind::Multi, 0, false, {}}},
     {B{kBegan, {1}}, B{kMoved, {1}}, B{kCancelled, {1}}},
     {"S.began1-", "T.began1", "M.began[1]", "T.moved1", "M.moved[1]", "T.cancelled1", "M.cancelled[1]"}},
    {"claimers before a swallower keep the touch, nobody after it sees it",
     {{"A", Kind::Single, -2, false, {}},
      {"S", Kind::Single, -1, true, {}},
      {"C", Kind::Single, 0, false, {}},
      {"M", Kind::Multi, 0, false, {}}},
     {B{kBegan, {1}}, B{kEnded, {1}}},
     {"A.began1", "S.began1", "A.ended1", "S.ended1"}},
    {"multi-touch handlers get only the unclaimed part of a set, in host order",
     {{"S", Kind::Single, -1, true, {2}}, {"M", Kind::Multi, 0, false, {}}},
     {B{kBegan, {3, 2, 1}}, B{kMoved, {1, 2, 3}}, B{kEnded, {2}}, B{kEnded, {3, 1}}},
     {"S.began3-", "S.began2", "S.began1-", "M.began[3,1]", "S.moved2", "M.moved[1,3]", "S.ended2", "M.ended[3,1]"}},
    {"unknown ids are ignored, a repeated id counts once",
     {{"A", Kind::Single, 0, false, {}}, {"M", Kind::Multi, 0, false, {}}},
     {B{kMoved, {7}}, B{kEnded, {7}}, B{kBegan, {1, 1}}, B{kEnded, {8, 1}}},
     {"A.began1", "M.began[1]", "A.ended1", "M.ended[1]"}},
    {"a began for a finger still down cancels the old touch first",
     {{"A", Kind::Single, 0, false, {}}, {"M", Kind::Multi, 0, false, {}}},
     {B{kBegan, {1}}, B{kBegan, {1}}, B{kEnded, {1}}},
     {"A.began1", "M.began[1]", "A.cancelled1", "M.cancelled[1]", "A.began1", "M.began[1]", "A.ended1", "M.ended[1]"}},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OrderCase. Without
// it a failing case would be printed as raw bytes instead of its title.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.title; }

class TouchOrderTest : public TouchDispatcherTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TouchOrderTest, ServesHandlersInOrder) {
    const OrderCase& c = GetParam();
    for (const HandlerRow& h : c.handlers) {
        std::function<bool(Touch*)> claims;
        // An empty id list leaves the function empty, which the probe reads as "claim everything".
        // A row that should refuse therefore lists an id that its events never use, such as {9}
        // against touch 1.
        if (!h.claims.empty())
            claims = [ids = h.claims](Touch* t) { return std::find(ids.begin(), ids.end(), t->id()) != ids.end(); };
        add(Probe::create(h.name, log, h.kind, h.priority, h.swallows, claims));
    }
    for (const Event& e : c.events) send(e.phase, e.ids);
    EXPECT_EQ(log, c.expected);
}

// Test names may hold only letters, digits and underscores, so the cases are named by index and
// not by their titles.
INSTANTIATE_TEST_SUITE_P(Table, TouchOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST_F(TouchDispatcherTest, TouchKeepsItsIdentityAndLocationsAcrossPhases) {
    std::vector<Touch*> seen;
    std::vector<Vec2> where;
    struct Keep : Layer {
        std::vector<Touch*>* seen;
        std::vector<Vec2>* where;
        bool touchBegan(Touch* t) override {
            seen->push_back(t);
            where->push_back(t->location());
            return true;
        }
        void touchMoved(Touch* t) override {
            seen->push_back(t);
            where->push_back(t->location());
            where->push_back(t->startLocation());
        }
        void registerTouchHandler() override { TouchDispatcher::instance().addSingleHandler(this, 0, false); }
    };
    auto* k = new Keep();
    k->seen = &seen;
    k->where = &where;
    // The pool now holds the creating reference, so the layer must be added to the scene before
    // the next frame drains the pool.
    k->autorelease();
    k->setTouchEnabled(true);
    scene->addChild(k);
    send(kBegan, {4}, {10, 20});
    send(kMoved, {4}, {30, 40});
    ASSERT_EQ(seen.size(), 2u);
    // Pointers are compared on purpose: both phases must deliver the same Touch object, not an
    // equal one.
    EXPECT_EQ(seen[0], seen[1]);
    // The last entry is the start location read during the move, which must still be the point of
    // the began.
    EXPECT_EQ(where, (std::vector<Vec2>{{10, 20}, {30, 40}, {10, 20}}));
}

// ---- changes during dispatch

TEST_F(TouchDispatcherTest, HandlerTurningItselfOffFinishesTheEventThenHearsNothing) {
    auto* a = add(Probe::create("A", log, Kind::Single));
    auto* m = add(Probe::create("M", log, Kind::Multi));
    // The probe turns itself off while handling touch 1, yet it is still given touch 2 of the same
    // event. From the move on only M is called.
    a->onCallback = [](Probe* self) { self->setTouchEnabled(false); };
    send(kBegan, {1, 2});
    EXPECT_FALSE(TouchDispatcher::instance().hasHandler(a));
    send(kMoved, {1, 2});
    send(kEnded, {1, 2});
    EXPECT_EQ(log, (Log{"A.began1", "A.began2", "M.began[1,2]", "M.moved[1,2]", "M.ended[1,2]"}));
    EXPECT_TRUE(TouchDispatcher::instance().hasHandler(m));
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringDispatchWaitsForTheNextEvent) {
    auto* a = add(Probe::create("A", log, Kind::Single));
    auto* late = add(Probe::create("L", log, Kind::Single, -10));
    // A probe starts enabled, so it is switched off here to be unregistered before the first
    // event; the hook then registers it in the middle of dispatch.
    late->setTouchEnabled(false);
    a->onCallback = [late](Probe*) {
        late->setTouchEnabled(true);
        late->setTouchEnabled(true);  // twice registers once
    };
    send(kBegan, {1});
    send(kEnded, {1});
    send(kBegan, {2});
    // L has priority -10 and would come before A, but it misses began1 and, having claimed
    // nothing, ended1 as well. With touch 2 it takes its place ahead of A.
    EXPECT_EQ(log, (Log{"A.began1", "A.ended1", "L.began2", "A.began2"}));
}

TEST_F(TouchDispatcherTest, LayerRemovedDuringDispatchHearsTheRestOfThatEventOnly) {
    auto* a = add(Probe::create("A", log, Kind::Single, -1));
    auto* b = add(Probe::create("B", log, Kind::Single, 0));
    auto* m = add(Probe::create("M", log, Kind::Multi));
    // A removes itself and the later B; both are gone from the tree but still hear this event.
    a->onCallback = [b](Probe* self) {
        self->removeFromParent();
        b->removeFromParent();
    };
    // B has already left the tree when its two callbacks are due, so the dispatcher has to keep it
    // alive until the event is finished.
    send(kBegan, {1, 2});
    EXPECT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(log, (Log{"A.began1", "A.began2", "B.began1", "B.began2", "M.began[1,2]"}));
    log.clear();
    send(kEnded, {1, 2});
    EXPECT_EQ(log, (Log{"M.ended[1,2]"}));
    // The ended must clear both touches even though the layers that claimed them are gone.
    EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);
    EXPECT_TRUE(TouchDispatcher::instance().hasHandler(m));
}

TEST_F(TouchDispatcherTest, HandlerReplacingTheSceneDuringDispatch) {
    auto* a = add(Probe::create("A", log, Kind::Single));
    // Until the hook hands it to replaceScene, only the pool keeps this scene alive. Stepping a
    // frame between here and the send below would drain the pool too early.
    Scene* next = Scene::create();
    auto* n = add(Probe::create("N", log, Kind::Multi), next);
    a->onCallback = [&, next](Probe* self) {
        Director::instance().replaceScene(next);
        self->removeFromParent();  // and drop our own layer at once
    };
    send(kBegan, {1});  // the step applies the replacement and drains the pool
    ASSERT_EQ(Director::instance().runningScene(), next);
    send(kEnded, {1});  // A is gone: nobody holds touch 1 any more, but N never saw it begin
    send(kBegan, {2});
    // N is given the ended for touch 1 without a began, so a multi-touch handler must cope with a
    // touch it has not seen start.
    EXPECT_EQ(log, (Log{"A.began1", "N.ended[1]", "N.began[2]"}));
    EXPECT_TRUE(TouchDispatcher::instance().hasHandler(n));
    EXPECT_FALSE(TouchDispatcher::instance().hasHandler(a));  // compares the address only
}

TEST_F(TouchDispatcherTest, ClearDuringDispatchStopsTheEvent) {
    auto* a = add(Probe::create("A", log, Kind::Single));
    add(Probe::create("B", log, Kind::Single));
    // B is next in line with the same priority, but clearing drops the handlers and the active
    // touches at once, so B is not called even for the current event.
    a->onCallback = [](Probe*) { TouchDispatcher::instance().clear(); };
    send(kBegan, {1});
    EXPECT_EQ(log, (Log{"A.began1"}));
    EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);
    EXPECT_FALSE(TouchDispatcher::instance().hasHandler(a));
}

TEST_F(TouchDispatcherTest, LayerOutsideTheRunningSceneIsNotRegistered) {
    Scene* other = Scene::create();
    // This scene is never run, so the test holds its own reference through the frame step and
    // gives it back at the end.
    other->retain();
    auto* p = add(Probe::create("P", log, Kind::Multi), other);
    EXPECT_FALSE(TouchDispatcher::instance().hasHandler(p));
    send(kBegan, {1});
    EXPECT_TRUE(log.empty());
    other->release();
}

}  // namespace
}  // namespace eng
