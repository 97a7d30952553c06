// The game's application object: the engine calls its three handlers when start-up has
// finished, when the app goes to the background and when it is about to come back. It has
// no state of its own. The first native-init of the process creates the one instance, which
// registers itself as the engine's shared application and lives until the process ends.
// Its calls out to the host are demoClass's (common/demoClass.hpp), like every scene's.
#pragma once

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
};

}  // namespace lumesca
