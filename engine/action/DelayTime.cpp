/*
 * Builds the action that only lets its duration pass.
 */
#include "action/DelayTime.hpp"

#include "base/Make.hpp"

namespace eng {

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

}  // namespace eng
