// Spawn: runs its actions together, all started when the spawn starts, each stepped in the
// order given (so a later one wins a property they share). The spawn lasts as long as its
// longest action; a shorter one ends on its own time and is stopped then.
//
// A callback inside may stop or restart the spawn: after every child step the spawn checks that
// it is still on the same run and returns at once if not. Ownership: it retains its actions.
#pragma once

#include <cstddef>
#include <vector>

#include "action/CompositeAction.hpp"
#include "base/Ref.hpp"

namespace eng {

class Spawn final : public CompositeAction {
    friend class Making;

public:
    static Spawn* create(const std::vector<TimedAction*>& actions);
    template <class... More>
    static Spawn* create(TimedAction* first, More*... more) {
        return create(std::vector<TimedAction*>{first, more...});
    }

    std::size_t size() const { return m_parts.size(); }

    void start(Node* target) override;
    void stop() override;
    bool isDone() const override;

private:
    explicit Spawn(const std::vector<TimedAction*>& actions);
    void advanceTo(double time) override;

    struct Part {
        RefPtr<TimedAction> action;
        bool finished = false;
    };
    std::vector<Part> m_parts;
    std::size_t m_finished = 0;
};

}  // namespace eng
