// The game's application object: the engine calls its three handlers when start-up has
// finished, when the app goes to the background and when it is about to come back. It has
// no state of its own. The first native-init of the process creates the one instance, which
// registers itself as the engine's shared application and lives until the process ends.
//
// The two host calls that belong to the application rather than to a scene (a link and a
// full-screen advertisement) live here as well; they need no instance, so the bridge can
// reach them before the application exists.
#pragma once

#include <string_view>

#include "director/Application.hpp"

namespace lumesca {

class GameApplication final : public eng::Application {
public:
    GameApplication() = default;

    // Start-up: design resolution, music, language number, first-launch record, title.
    bool didFinishLaunching() override;
    // No frames, every sound paused at volume 0.
    void didEnterBackground() override;
    // Frames again; the sound only when `music` is 1.
    void willEnterForeground() override;

    // Asks the engine's Java activity to open `url`.
    static void openURL(std::string_view url);
    // Asks the host's main class for its full-screen advertisement.
    static void ShowFullScreenAd();
};

}  // namespace lumesca
