// HostWindow: `lumesca-host --window`, a window to play in on Linux (SDL2). Its OpenGL ES
// context plays the phone surface's part: it is current whenever the library's entries run,
// so every frame the render entry steps is drawn into the window through the GL path, then
// shown, at 60 frames a second of real time (the one place the stand-in reads a clock).
//
// Input, as a phone would give it: the left mouse button is one finger (down, moves while
// held, up), Escape or Backspace the back key, the window losing and regaining focus the
// app going to the background and coming back. Closing the window ends the host.
//
// Under Xvfb, SDL's default GLX path cannot make an ES context: the window asks SDL for an
// EGL one. One window per process; it owns its SDL window and context.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "base/Math.hpp"
#include "input/Touch.hpp"
#include "render/Image.hpp"

namespace lumesca::standin {

// What one SDL event means to the game, if anything.
struct WindowInput {
    enum class Kind { finger, backKey, pause, resume, close } kind = Kind::close;
    eng::TouchPhase phase = eng::TouchPhase::Began;  // for a finger
    eng::Vec2 at = {};                               // window pixels, origin top left, for a finger
};

// Reads an event. `fingerDown` is the state of the mouse finger between events, kept by the
// caller; `paused` whether focus was lost (a focus gained without a loss before it is not a
// resume, a second loss is not a second pause).
std::optional<WindowInput> readWindowEvent(const SDL_Event& event, bool& fingerDown, bool& paused);

class HostWindow {
public:
    // A window of width x height pixels with its GL context current; null (and `error` set)
    // when SDL cannot make one.
    static std::unique_ptr<HostWindow> open(int width, int height, std::string& error);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    // Hands the input that came since the last call to the library's entry points; false once
    // the window has been closed.
    bool pumpEvents();
    // Shows the frame just drawn, then waits for the next sixtieth of a second.
    void present();
    // The framebuffer as the current frame draws it (drawn again, not stepped), top row first.
    eng::Image readScreen();
    // The surface follows a new size (the host's `surface` command).
    void resize(int width, int height);

    bool closed() const { return m_closed; }

private:
    HostWindow() = default;

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    bool m_fingerDown = false;
    bool m_paused = false;
    bool m_closed = false;
    std::uint64_t m_nextFrame = 0;  // performance-counter ticks
};

}  // namespace lumesca::standin
