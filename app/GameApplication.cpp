#include "app/GameApplication.hpp"

#include "app/StartUpTables.hpp"
#include "audio/Audio.hpp"
#include "base/Time.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/MusicFlag.hpp"
#include "common/SettingsKeys.hpp"
#include "common/demoClass.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "platform/Device.hpp"
#include "platform/Runtime.hpp"
#include "screens/HelloWorld.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca {
namespace {

int chooseLanguageNumber() {
    const eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getBool(keys::IsLocalAppLanguage)) return store.getInt(keys::MyMultiLanguageID);
    return languageNumberFor(eng::languageCode());
}

// Kept once for the life of the installation: the title compares today with it to decide
// when to ask for a review.
void recordFirstLaunch() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (store.getBool(keys::LaunchTime)) return;
    store.setBool(keys::LaunchTime, true);
    const std::tm now = eng::Clock::localtime(eng::Clock::time());
    store.setInt(keys::FirstHour, now.tm_year);
    store.setInt(keys::FirstDate, now.tm_yday);
    store.setInt(keys::FirstMail, 0);
    // A failed write is logged by the store; the values stay set for this run, and the
    // next launch simply counts as a first one again.
    static_cast<void>(store.flush());
}

}  // namespace

bool GameApplication::didFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    director.setView(&eng::View::shared());
    eng::View& view = *director.view();

    // Still the surface in pixels: the design resolution is not set yet.
    const eng::Size surface = director.windowSize();
    isIphone5 = isTallSurface(surface);
    isIphone = isShortSurface(surface);

    view.setDesignResolution(kDesignSize, eng::ResolutionPolicy::ExactFit);

    eng::Audio::instance().playMusic("music.mp3", true);
    eng::Audio::instance().setMusicVolume(1);

    LanguageID = chooseLanguageNumber();
    demoClass::My_LanguageCodeIs(LanguageID);

    My_ScreenSize = kDesignSize;
    view.setDesignResolution(My_ScreenSize, eng::ResolutionPolicy::ExactFit);

    director.setStatsDisplay(false);
    director.setAnimationInterval(eng::kFrameSeconds);

    recordFirstLaunch();

    director.runWithScene(HelloWorld::scene());
    return true;
}

void GameApplication::didEnterBackground() {
    eng::Director::instance().stopAnimation();
    eng::Audio& audio = eng::Audio::instance();
    audio.pauseMusic();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0);
    audio.setMusicVolume(0);
    // The output itself holds too: nothing plays while the app is away.
    audio.pauseDevice();
}

void GameApplication::willEnterForeground() {
    eng::Director::instance().startAnimation();
    eng::Audio::instance().resumeDevice();
    // Sound turned off in the game stays off, paused at volume 0.
    if (music == 1) ApplyMusicFlag();
}

}  // namespace lumesca
