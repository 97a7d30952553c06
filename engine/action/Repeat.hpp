// Repeat and RepeatForever: run one action again and again, restarting it (so a "By" action
// goes on from where the last round ended). Time left over when a round ends is carried into
// the next round within the same step. Repeat(n) lasts n rounds; RepeatForever never ends and
// its duration is infinite. An endless repeat of a zero-length action runs one round a step.
//
// A callback inside may stop or restart the repeat: after every child step the repeat checks
// that it is still on the same run and returns at once if not. Ownership: it retains its action.
#pragma once

#include "action/CompositeAction.hpp"
#include "base/Ref.hpp"

namespace eng {

class Repeat : public CompositeAction {
    friend class Making;

public:
    // times >= 1.
    static Repeat* create(TimedAction* action, int times);

    TimedAction* inner() const { return m_inner.get(); }
    // Rounds finished since start.
    int roundsDone() const { return m_rounds; }

    void start(Node* target) override;
    void stop() override;
    bool isDone() const override;

protected:
    static constexpr int kForever = -1;
    Repeat(TimedAction* action, int times);

private:
    void advanceTo(double time) override;

    RefPtr<TimedAction> m_inner;
    int m_times;  // kForever for no end
    int m_rounds = 0;
    double m_roundBegin = 0;  // seconds into the repeat where the current round began
};

class RepeatForever final : public Repeat {
    friend class Making;

public:
    static RepeatForever* create(TimedAction* action);

private:
    explicit RepeatForever(TimedAction* action) : Repeat(action, kForever) {}
};

}  // namespace eng
