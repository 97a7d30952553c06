/*
 * Forwards to the engine's generator; no random state is kept here.
 */
#include "common/Random.hpp"

#include "platform/Runtime.hpp"

namespace lumesca {

std::uint32_t arc4random() { return eng::random32(); }

}  // namespace lumesca
