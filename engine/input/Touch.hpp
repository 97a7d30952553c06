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

// One finger of a host event: its id, its location in view pixels (origin top left) as the
// host reports it, and the same place in design units (origin bottom left), which the
// director works out from its view when it delivers the event.
struct TouchPoint {
    constexpr TouchPoint() = default;
    constexpr TouchPoint(int pointId, Vec2 inView, Vec2 inDesign = {}) : id(pointId), view(inView), design(inDesign) {}

    int id = 0;
    Vec2 view;
    Vec2 design;
};

class Touch : public Ref {
public:
    explicit Touch(int id) : m_id(id) {}

    int id() const { return m_id; }
    // View pixels, origin top left.
    Vec2 locationInView() const { return m_view; }
    Vec2 previousLocationInView() const { return m_previousView; }
    Vec2 startLocationInView() const { return m_startView; }
    // Design units, origin bottom left, as the director converted them on delivery.
    Vec2 location() const { return m_design; }
    Vec2 previousLocation() const { return m_previousDesign; }
    Vec2 startLocation() const { return m_startDesign; }

    // Dispatcher side.
    void begin(const TouchPoint& p) {
        m_view = m_previousView = m_startView = p.view;
        m_design = m_previousDesign = m_startDesign = p.design;
    }
    void moveTo(const TouchPoint& p) {
        m_previousView = m_view;
        m_view = p.view;
        m_previousDesign = m_design;
        m_design = p.design;
    }

private:
    int m_id;
    Vec2 m_view;
    Vec2 m_previousView;
    Vec2 m_startView;
    Vec2 m_design;
    Vec2 m_previousDesign;
    Vec2 m_startDesign;
};

// The touches of one event, in the order the host listed them.
using TouchSet = std::vector<Touch*>;

}  // namespace eng
