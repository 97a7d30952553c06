// Animate: a frame animation that shows a list of pictures in turn on a Sprite, each for
// `delayPerFrame` seconds, by swapping the sprite's texture by name (by default the sprite keeps
// its size and texture rectangle; with TextureFit::own each frame shows whole at its own size). Frame i shows from
// i·delay until (i+1)·delay; the last frame stays at the end. Stopping it leaves the frame it was showing: the original
// picture is not restored. It owns its list of names; the textures belong to the texture cache.
#pragma once

#include <string>
#include <vector>

#include "action/TimedAction.hpp"
#include "render/Sprite.hpp"

namespace eng {

class Animate final : public TimedAction {
    friend class Making;

public:
    // frames: at least one picture name; delayPerFrame in seconds, >= 0. Runs on a Sprite only.
    static Animate* create(std::vector<std::string> frames, float delayPerFrame, TextureFit fit = TextureFit::keepSize);

    const std::vector<std::string>& frames() const { return m_frames; }
    float delayPerFrame() const { return m_delay; }
    TextureFit fit() const { return m_fit; }

    void start(Node* target) override;
    void update(float t) override;

private:
    Animate(std::vector<std::string> frames, float delayPerFrame, TextureFit fit);

    std::vector<std::string> m_frames;
    float m_delay;
    TextureFit m_fit;
    int m_shown = -1;  // index of the frame on the sprite, -1 before the first
};

}  // namespace eng
