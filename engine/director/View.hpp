// View: the drawing surface as the engine sees it: its frame size in pixels and the design
// resolution stretched onto it. One shared view per process; the director points at it once
// the application attaches it. Values only, nothing owned.
#pragma once

#include "base/Math.hpp"

namespace eng {

enum class ResolutionPolicy {
    ExactFit,  // the whole design space stretched onto the frame, aspect ratio not kept
};

class View {
public:
    static View& shared();

    // Each change of size is told to the director, which keeps the window size of new layers
    // and scenes in step with the view it shows.
    void setFrameSize(Size pixels);
    Size frameSize() const { return m_frame; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    bool hasDesignResolution() const { return m_hasDesign; }
    // The design size once one is set, the frame size before.
    Size designSize() const { return m_hasDesign ? m_design : m_frame; }
    // View pixels (origin top left) to design units (origin bottom left), and back.
    Vec2 viewToDesign(Vec2 pixels) const;
    Vec2 designToView(Vec2 design) const;
    void reset();

private:
    Size m_frame;
    Size m_design;
    bool m_hasDesign = false;
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
};

}  // namespace eng
