/*
 * Maps points between frame pixels and design units, flipping the y axis, and tells the director
 * after each change of size, once the new values are stored, because it reads them back.
 */
#include "director/View.hpp"

#include "director/Director.hpp"

namespace eng {

View& View::shared() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static View& view = *new View();
    return view;
}

void View::setFrameSize(Size pixels) {
    m_frame = pixels;
    Director::instance().viewChanged(*this);
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    m_design = design;
    m_policy = policy;
    m_hasDesign = true;
    Director::instance().viewChanged(*this);
}

Vec2 View::viewToDesign(Vec2 p) const {
    const Size d = designSize();
    // An empty frame has no scale to divide by, so only y is flipped.
    if (m_frame.width <= 0 || m_frame.height <= 0) return {p.x, d.height - p.y};
    // With a 960x640 frame and a 480x320 design, pixel (240, 160) becomes (120, 240).
    return {p.x * d.width / m_frame.width, (m_frame.height - p.y) * d.height / m_frame.height};
}

Vec2 View::designToView(Vec2 p) const {
    const Size d = designSize();
    if (d.width <= 0 || d.height <= 0) return {p.x, m_frame.height - p.y};
    return {p.x * m_frame.width / d.width, m_frame.height - p.y * m_frame.height / d.height};
}

void View::reset() {
    *this = View();
    Director::instance().viewChanged(*this);
}

}  // namespace eng
