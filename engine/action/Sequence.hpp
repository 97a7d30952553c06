// Sequence: runs its actions one after another. Each action starts when its turn comes (the
// first when the sequence starts), so a "To" action captures its start value then. Time left
// over when an action ends is carried into the next within the same step, so an instant action
// takes effect on the step where the action before it ends, and any number of instant actions
// in a row all act on that step.
//
// A callback inside may stop the sequence, restart it, or remove its node: after every child
// step the sequence checks that it is still on the same run and returns at once if not.
// Ownership: the sequence retains its actions.
#pragma once

#include <cstddef>
#include <vector>

#include "action/CompositeAction.hpp"
#include "base/Ref.hpp"

namespace eng {

class Sequence final : public CompositeAction {
    friend class Making;

public:
    static Sequence* create(const std::vector<TimedAction*>& actions);
    template <class... More>
    static Sequence* create(TimedAction* first, More*... more) {
        return create(std::vector<TimedAction*>{first, more...});
    }

    std::size_t size() const { return m_actions.size(); }

    void start(Node* target) override;
    void stop() override;
    bool isDone() const override;

private:
    explicit Sequence(const std::vector<TimedAction*>& actions);
    void advanceTo(double time) override;

    std::vector<RefPtr<TimedAction>> m_actions;
    std::size_t m_current = 0;
    double m_currentBegin = 0;  // seconds into the sequence where the current action began
};

}  // namespace eng
