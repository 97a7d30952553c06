// Application: the game's application object. The game derives from it and the platform layer
// calls its three handlers. Creating one registers it as the shared application; it lives for
// the rest of the process (the game creates exactly one).
#pragma once

namespace eng {

class Application {
public:
    static Application* shared();

    // Calls didFinishLaunching at once, on this thread; returns its result.
    bool run();

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

protected:
    Application();
    virtual ~Application();
};

}  // namespace eng
