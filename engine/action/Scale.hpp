// ScaleTo and ScaleBy: change a node's x and y scale linearly. Both capture the scale when they
// start and write absolute values from it; the last step writes exactly the end scale. ScaleBy
// ends at the start scale times its factors.
#pragma once

#include "action/TimedAction.hpp"

namespace eng {

class ScaleTo : public TimedAction {
    friend class Making;

public:
    // duration in seconds, >= 0.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void start(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : TimedAction(duration), m_toX(sx), m_toY(sy) {}
    float m_fromX = 1, m_fromY = 1;
    float m_toX, m_toY;
};

class ScaleBy final : public ScaleTo {
    friend class Making;

public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void start(Node* target) override;

private:
    ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, 1, 1), m_factorX(fx), m_factorY(fy) {}
    float m_factorX, m_factorY;
};

}  // namespace eng
