#include "app/Entry.hpp"

#include "app/GameApplication.hpp"
#include "app/GameScreens.hpp"
#include "common/SettingsKeys.hpp"
#include "director/Director.hpp"
#include "director/Screen.hpp"
#include "director/View.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/MessageBox.hpp"
#include "platform/NotificationCenter.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca::entry {
namespace {

constexpr int kJniVersion1_4 = 0x00010004;

GameApplication* application() { return static_cast<GameApplication*>(eng::Application::shared()); }

// The video-advertisement callbacks come on the host's own thread. They touch only the
// message box and the settings store, both of which are safe there; no scene, no global.
void recordVideoAdState(const char* message, bool available) {
    eng::showMessageBox(message, message);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(keys::isAdColonyAdAvailable, available);
    static_cast<void>(store.flush());  // a failed write is logged by the store
}

}  // namespace

int onLoad(void* javaVM) {
    eng::JavaBridge::setJavaVM(javaVM);
    return kJniVersion1_4;
}

void nativeInit(int width, int height) {
    eng::Director& director = eng::Director::instance();
    const eng::Size surface{static_cast<float>(width), static_cast<float>(height)};
    if (!director.hasView()) {
        installGameScreens();
        eng::View::shared().setFrameSize(surface);
        // One application for the process. A host that starts the engine afresh (the
        // stand-in's restart, a test) finds it already there and runs it again.
        GameApplication* app = application();
        if (!app) app = new GameApplication();  // registers itself; lives until the process ends
        app->run();
        return;
    }
    // The surface was re-created. Its size may differ (a rotation, a split screen), and
    // touches are mapped through it, so the frame follows; everything else of the game stays.
    director.view()->setFrameSize(surface);
    director.invalidateDrawingState();
    director.reloadDefaultShaders();
    director.reinitPrimitiveDrawing();
    eng::NotificationCenter::instance().post("event_come_to_foreground");
    director.restoreDefaultDrawingSettings();
}

void renderFrame() {
    eng::Director& director = eng::Director::instance();
    director.step(static_cast<float>(director.animationInterval()));
    // With the host's surface current the frame goes onto it; with none (the stand-in, the
    // tests) pictures are drawn on demand only.
    static_cast<void>(eng::presentScreen());
}

void touches(eng::TouchPhase phase, const std::vector<eng::TouchPoint>& points) {
    eng::Director::instance().queueTouches(phase, points);
}

void backKey() { eng::Director::instance().queueBackKey(); }

void pause() {
    if (GameApplication* app = application()) app->didEnterBackground();
}

void resume() {
    if (GameApplication* app = application()) app->willEnterForeground();
}

void adColonyAdAvailable() { recordVideoAdState("AdColony ad Available", true); }

// The message text is the host's known wording, spelling included.
void adColonyVideoShown() { recordVideoAdState("AdColony Video Compelte", false); }

void scaleMyView() {}

void saveShareCallback() {}

}  // namespace lumesca::entry
