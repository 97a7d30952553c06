// Ease actions: wrap a timed action and run it along an easing curve (see Easing.hpp). The
// wrapper takes the inner action's duration; each step it maps its own linear progress through
// the curve and hands the result to the inner action's update(). The wrapper retains the inner
// action, starts it when it starts and stops it when it stops.
//
// Wrapping a composite (sequence, spawn, repeat) works, but a composite never runs backwards:
// where a curve turns back (back, bounce), a composite holds still until the curve passes its
// furthest point again.
#pragma once

#include "action/Easing.hpp"
#include "action/TimedAction.hpp"
#include "base/Make.hpp"
#include "base/Ref.hpp"

namespace eng {

class Ease : public TimedAction {
public:
    TimedAction* inner() const { return m_inner.get(); }

    void start(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit Ease(TimedAction* inner);
    // The curve: f(0) == 0, f(1) == 1.
    virtual float ease(float t) const = 0;

private:
    RefPtr<TimedAction> m_inner;
};

// An ease with a fixed curve.
template <float (*Curve)(float)>
class EaseCurve final : public Ease {
    friend class Making;

public:
    static EaseCurve* create(TimedAction* inner) { return make<EaseCurve>(inner); }

private:
    explicit EaseCurve(TimedAction* inner) : Ease(inner) {}
    float ease(float t) const override { return Curve(t); }
};

// An ease whose curve takes a rate (the exponent of the t^rate forms).
template <float (*Curve)(float, float)>
class EaseRate final : public Ease {
    friend class Making;

public:
    // rate > 0.
    static EaseRate* create(TimedAction* inner, float rate) { return make<EaseRate>(inner, rate); }
    float rate() const { return m_rate; }

private:
    EaseRate(TimedAction* inner, float rate) : Ease(inner), m_rate(rate) {}
    float ease(float t) const override { return Curve(t, m_rate); }
    float m_rate;
};

using EaseIn = EaseRate<&easing::in>;
using EaseOut = EaseRate<&easing::out>;
using EaseInOut = EaseRate<&easing::inOut>;
using EaseBackIn = EaseCurve<&easing::backIn>;
using EaseBackOut = EaseCurve<&easing::backOut>;
using EaseBackInOut = EaseCurve<&easing::backInOut>;
using EaseBounceIn = EaseCurve<&easing::bounceIn>;
using EaseBounceOut = EaseCurve<&easing::bounceOut>;
using EaseBounceInOut = EaseCurve<&easing::bounceInOut>;

}  // namespace eng
