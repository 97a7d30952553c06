#include "host/HostWindow.hpp"

#include <algorithm>

#include "app/Entry.hpp"
#include "director/Screen.hpp"
#include "render/GlPainter.hpp"

namespace lumesca::standin {

std::optional<WindowInput> readWindowEvent(const SDL_Event& event, bool& fingerDown, bool& paused) {
    using Kind = WindowInput::Kind;
    auto finger = [](eng::TouchPhase phase, int x, int y) {
        return WindowInput{Kind::finger, phase, {static_cast<float>(x), static_cast<float>(y)}};
    };
    switch (event.type) {
        case SDL_QUIT: return WindowInput{.kind = Kind::close};
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || fingerDown) return std::nullopt;
            fingerDown = true;
            return finger(eng::TouchPhase::Began, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            if (!fingerDown) return std::nullopt;  // a mouse that hovers is no finger
            return finger(eng::TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !fingerDown) return std::nullopt;
            fingerDown = false;
            return finger(eng::TouchPhase::Ended, event.button.x, event.button.y);
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (event.key.repeat || (key != SDLK_ESCAPE && key != SDLK_BACKSPACE && key != SDLK_AC_BACK))
                return std::nullopt;
            return WindowInput{.kind = Kind::backKey};
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !paused) {
                paused = true;
                return WindowInput{.kind = Kind::pause};
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && paused) {
                paused = false;
                return WindowInput{.kind = Kind::resume};
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::unique_ptr<HostWindow> HostWindow::open(int width, int height, std::string& error) {
    // GLX cannot make an ES context under Xvfb; EGL can, on a real display as well.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    std::unique_ptr<HostWindow> window(new HostWindow());
    window->m_window = SDL_CreateWindow("Lumesca", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window->m_window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) {
        error = std::string("cannot make an OpenGL ES 2.0 context for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->m_window, window->m_context);
    SDL_GL_SetSwapInterval(0);  // the frame pace is ours, the same with or without a vertical sync
    window->m_nextFrame = SDL_GetPerformanceCounter();
    return window;
}

HostWindow::~HostWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HostWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const std::optional<WindowInput> input = readWindowEvent(event, m_fingerDown, m_paused);
        if (!input) continue;
        switch (input->kind) {
            case WindowInput::Kind::finger: entry::touches(input->phase, {eng::TouchPoint{1, input->at}}); break;
            case WindowInput::Kind::backKey: entry::backKey(); break;
            case WindowInput::Kind::pause: entry::pause(); break;
            case WindowInput::Kind::resume: entry::resume(); break;
            case WindowInput::Kind::close: m_closed = true; break;
        }
    }
    return !m_closed;
}

void HostWindow::present() {
    SDL_GL_SwapWindow(m_window);
    const std::uint64_t perSecond = SDL_GetPerformanceFrequency();
    const std::uint64_t frame = perSecond / 60;
    m_nextFrame += frame;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= m_nextFrame) {
        // Late (a slow frame, a debugger): start counting again rather than rush to catch up.
        if (now - m_nextFrame > frame) m_nextFrame = now;
        return;
    }
    SDL_Delay(static_cast<Uint32>((m_nextFrame - now) * 1000 / perSecond));
    while (SDL_GetPerformanceCounter() < m_nextFrame) {
    }
}

eng::Image HostWindow::readScreen() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    static_cast<void>(eng::presentScreen());
    return eng::GlPainter::readPixels(w, h);
}

void HostWindow::resize(int width, int height) { SDL_SetWindowSize(m_window, width, height); }

}  // namespace lumesca::standin
