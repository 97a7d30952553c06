// Touch: one finger, identified by the host's id, across its phases (began, moved, ended or
// cancelled). The touch dispatcher owns the touch objects; a handler may keep a pointer to one
// only until its ended or cancelled phase has been delivered, or until its layer leaves the
// scene (a transition lets go of the fingers on the old scene without a last phase).
#pragma once

#include <vector>

#include "base/Math.hpp"
#include "base/Ref.hpp"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// What the host reports for one finger: its id and its location in view pixels
// (origin top left).
struct TouchPoint {
    int id = 0;
    Vec2 view;
};

class Touch : public Ref {
public:
    explicit Touch(int id) : m_id(id) {}

    int id() const { return m_id; }
    // View pixels, origin top left.
    Vec2 locationInView() const { return m_view; }
    Vec2 previousLocationInView() const { return m_previousView; }
    Vec2 startLocationInView() const { return m_startView; }
    // Design units, origin bottom left (the director's view conversion of the view location).
    Vec2 location() const;
    Vec2 previousLocation() const;
    Vec2 startLocation() const;

    // Dispatcher side.
    void begin(Vec2 view) { m_view = m_previousView = m_startView = view; }
    void moveTo(Vec2 view) {
        m_previousView = m_view;
        m_view = view;
    }

private:
    int m_id;
    Vec2 m_view;
    Vec2 m_previousView;
    Vec2 m_startView;
};

// The touches of one event, in the order the host listed them.
using TouchSet = std::vector<Touch*>;

}  // namespace eng
