#include "salon/SalonStrand.hpp"

#include <cmath>

#include "common/DesignSpace.hpp"
#include "render/Sprite.hpp"

namespace lumesca::strand {
namespace {

constexpr double kShavedWidth = 0.05;

bool contains(const eng::Rect& r, eng::Vec2 p) {
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

}  // namespace

bool unshaved(const eng::Sprite& strand) {
    // At a DesignScale of 2 the limit is 0.1: a strand with scaleX 0.2 is unshaved, one with 0.05
    // is shaved.
    return static_cast<double>(strand.scaleX()) > kShavedWidth * static_cast<double>(DesignScale());
}

bool usable(const eng::Sprite& strand) { return strand.isVisible() && unshaved(strand); }

bool underFinger(const eng::Sprite& strand, eng::Vec2 world) {
    const eng::Vec2 local = strand.convertToNodeSpace(world);
    const eng::Size size = strand.contentSize();
    return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

bool rootInProbeBox(const eng::Sprite& strand, const eng::Node& probe) {
    return contains(probe.boundingBox(), strand.position());
}

bool boxMeetsProbe(const eng::Sprite& strand, const eng::Node& probe) {
    const eng::Rect a = strand.boundingBox();
    const eng::Rect b = probe.boundingBox();
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

float rootDistance(const eng::Sprite& strand, eng::Vec2 p) { return strand.position().distance(p); }

float travelAngle(eng::Vec2 start, eng::Vec2 p) {
    const double dx = static_cast<double>(p.x) - static_cast<double>(start.x);
    const double dy = static_cast<double>(p.y) - static_cast<double>(start.y);
    return static_cast<float>(std::atan2(dx, dy) * static_cast<double>(eng::kDegreesPerRadian));
}

float turnedRotation(float current, float theta, float previous) { return theta - previous + current; }

}  // namespace lumesca::strand
