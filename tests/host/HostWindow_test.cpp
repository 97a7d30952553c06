// The window's input as the game hears it: a run of SDL events read one after another, the
// finger and focus state carried between them as the window carries it.
#include "host/HostWindow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumesca::standin {
namespace {

using Kind = WindowInput::Kind;

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event focus(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    return e;
}

// "down 10,20": a finger; "back", "pause", "resume", "close"; "-" for an event that means nothing.
std::string said(const std::optional<WindowInput>& in) {
    if (!in) return "-";
    switch (in->kind) {
        case Kind::finger: {
            const char* phase = in->phase == eng::TouchPhase::Began   ? "down"
                                : in->phase == eng::TouchPhase::Moved ? "move"
                                                                      : "up";
            return std::string(phase) + " " + std::to_string(int(in->at.x)) + "," + std::to_string(int(in->at.y));
        }
        case Kind::backKey: return "back";
        case Kind::pause: return "pause";
        case Kind::resume: return "resume";
        case Kind::close: return "close";
    }
    return "?";
}

TEST(HostWindowInputTest, TheMouseIsOneFingerTheKeysTheBackKeyAndFocusPauseAndResume) {
    struct Step {
        SDL_Event event;
        const char* expected;
    };
    const std::vector<Step> steps = {
        {motion(5, 5), "-"},  // hovering is no touch
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), "-"},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), "down 10,20"},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21), "-"},  // one finger only
        {motion(30, 40), "move 30,40"},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 40), "-"},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 41), "up 31,41"},
        {motion(50, 50), "-"},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 50), "-"},  // no finger to lift
        {key(SDLK_ESCAPE), "back"},
        {key(SDLK_BACKSPACE), "back"},
        {key(SDLK_BACKSPACE, true), "-"},  // a held key is one press
        {key(SDLK_a), "-"},
        {focus(SDL_WINDOWEVENT_FOCUS_GAINED), "-"},  // the first focus is no return
        {focus(SDL_WINDOWEVENT_FOCUS_LOST), "pause"},
        {focus(SDL_WINDOWEVENT_FOCUS_LOST), "-"},
        {focus(SDL_WINDOWEVENT_FOCUS_GAINED), "resume"},
        {focus(SDL_WINDOWEVENT_FOCUS_GAINED), "-"},
        {SDL_Event{.type = SDL_QUIT}, "close"},
    };
    bool fingerDown = false;
    bool paused = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(said(readWindowEvent(steps[i].event, fingerDown, paused)), steps[i].expected);
    }
}

}  // namespace
}  // namespace lumesca::standin
