/*
 * Works out a finger's design positions from its stored view pixels, using the view the director
 * shows when asked.
 */
#include "input/Touch.hpp"

#include "director/Director.hpp"

namespace eng {

Vec2 Touch::location() const { return Director::instance().viewToDesign(m_view); }
Vec2 Touch::previousLocation() const { return Director::instance().viewToDesign(m_previousView); }
Vec2 Touch::startLocation() const { return Director::instance().viewToDesign(m_startView); }

}  // namespace eng
