/*
 * Checks the border between the game and its Java host in both directions. Calls out go to
 * RecordingJavaHost, which keeps class, method, signature and arguments for comparison, so no Java
 * VM is needed. Calls in are made through the entry functions, in part from a second thread, and
 * their effect is read from the settings store, the message boxes and the director.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AppFixture.hpp"
#include "app/Entry.hpp"
#include "audio/Audio.hpp"
#include "common/HostCalls.hpp"
#include "common/ScreenRegistry.hpp"
#include "common/demoClass.hpp"
#include "director/Director.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/MessageBox.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca::testing {
namespace {

using eng::JavaCallRecord;
using eng::RecordingJavaHost;

class BridgeTest : public AppFixture {};

TEST_F(BridgeTest, HostClassPathsAreTheHostsOwn) {
    EXPECT_STREQ(host::requestReview.classPath, "com/quenvaro/glimmerpath");
    EXPECT_STREQ(host::getInstance.signature, "()Lcom/quenvaro/glimmerpath;");
    const std::string bridge = host::saveImage.classPath;
    // rfind with start 0 can only match at the very beginning, so this is a prefix test.
    EXPECT_EQ(bridge.rfind("com/velmisk/", 0), 0u) << bridge;
    EXPECT_TRUE(bridge.ends_with("/jni/AndroidJNI")) << bridge;
    EXPECT_TRUE(std::string(host::showAdColonyVideoAd.classPath).ends_with("/ZandoroActivityWithoutMoreRate"));
    // The engine's activity and the video activity live in the same Java package.
    const std::string activity = host::openURL.classPath;
    const std::string video = host::showAdColonyVideoAd.classPath;
    // Both paths are cut at the last slash, leaving the package, so the two class names themselves
    // may differ.
    EXPECT_EQ(activity.substr(0, activity.rfind('/')), video.substr(0, video.rfind('/')));
}

TEST_F(BridgeTest, EachCallOutReachesItsJavaMethodWithItsSignature) {
    // The record is compared as a whole: class path, method, signature, arguments and two flags.
    // The first flag says that the method was found. The second is set only for getInstance, the
    // one row called through callHostForObject.
    struct Case {
        const char* name;
        std::function<void()> call;
        JavaCallRecord expected;
    };
    const std::vector<Case> cases = {
        {"Open_Share_Sheet",
         [] { demoClass::Open_Share_Sheet(); },
         {host::saveImage.classPath, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"}, true, false}},
        {"ShowFullScreenAd",
         [] { demoClass::ShowFullScreenAd(); },
         {"com/quenvaro/glimmerpath", "displayInterstitial", "()V", {}, true, false}},
        {"ShowAdColonyAd",
         [] { demoClass::ShowAdColonyAd(); },
         {host::showAdColonyVideoAd.classPath, "showAdColonyVideoAd", "()V", {}, true, false}},
        {"openURL",
         [] { demoClass::openURL("https://example.org/apps?q=a b"); },
         {host::openURL.classPath,
          "openURL",
          "(Ljava/lang/String;)V",
          {"https://example.org/apps?q=a b"},
          true,
          false}},
        {"requestReview",
         [] { callHost(host::requestReview); },
         {"com/quenvaro/glimmerpath", "requestReview", "()V", {}, true, false}},
        {"getInstance",
         [] { callHostForObject(host::getInstance); },
         {"com/quenvaro/glimmerpath", "getInstance", "()Lcom/quenvaro/glimmerpath;", {}, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        // Taking the calls also empties the list, so each row sees just its own call. The size is
        // asserted first because calls[0] would not exist if nothing had been recorded.
        const auto calls = RecordingJavaHost::takeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], c.expected);
    }
}

TEST_F(BridgeTest, MissingHostClassOrMethodIsSilentAndTheNextCallWorks) {
    // Two different gaps: here the class exists but lacks the method, named as class path, dot,
    // method, while on the next line the whole class is missing.
    RecordingJavaHost::setMethodMissing(std::string(host::saveImage.classPath) + ".SaveImageAndroidJNI");
    RecordingJavaHost::setClassMissing("com/quenvaro/glimmerpath");
    demoClass::Open_Share_Sheet();
    demoClass::ShowFullScreenAd();
    auto calls = RecordingJavaHost::takeCalls();
    // A failed lookup is still recorded, with found set to false, so the test can tell a call that
    // was tried from one that was never made.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].found);
    EXPECT_FALSE(calls[1].found);
    // Nothing may be logged. Reporting each line as a failure of its own puts its text into the
    // test output.
    for (const auto& line : logLines()) ADD_FAILURE() << line;
    EXPECT_TRUE(eng::shownMessageBoxes().empty());

    // The same two calls must now succeed, so an earlier failed lookup may not be remembered.
    RecordingJavaHost::clearMissing();
    demoClass::Open_Share_Sheet();
    demoClass::ShowFullScreenAd();
    calls = RecordingJavaHost::takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].found);
    EXPECT_TRUE(calls[1].found);
}

TEST_F(BridgeTest, PlaceholdersReturnAtOnceAndChangeNothing) {
    launch();
    // The launch itself may play sounds and write settings, so the sound list is emptied and the
    // store and scene are noted only after it.
    eng::Audio::instance().clearCalls();
    const auto store = eng::SettingsStore::instance().entries();
    eng::Scene* scene = eng::Director::instance().runningScene();

    demoClass::My_LanguageCodeIs(7);
    demoClass::QIVPromotion_ShowMoreButton();
    demoClass::QIVPromotion_HideMoreButton();
    demoClass::QIVPromotion_ShowHomeScreenPopup(true);
    demoClass::LoadQIVPromotion();
    demoClass::setMultiTouchOn(true);
    demoClass::Initialize_AdmobBanner();
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    EXPECT_FALSE(demoClass::isAdVisible());
    demoClass::StartAnimation();
    demoClass::StopAnimation();
    demoClass::ConfigureAdColony();
    EXPECT_FALSE(demoClass::isValidForAdColonyAd());
    EXPECT_FALSE(demoClass::CheckInternetConnection());
    entry::scaleMyView();
    entry::saveShareCallback();

    // This list was last emptied in SetUp, so the check covers the launch as well: it makes no
    // call to the host either.
    EXPECT_TRUE(RecordingJavaHost::calls().empty());
    EXPECT_TRUE(eng::Audio::instance().calls().empty());
    EXPECT_EQ(eng::SettingsStore::instance().entries(), store);
    EXPECT_TRUE(eng::shownMessageBoxes().empty());
    EXPECT_TRUE(eng::Director::instance().isAnimating());
    EXPECT_EQ(eng::Director::instance().runningScene(), scene);
}

// The host raises both callbacks on its own thread while the engine thread runs frames and
// reads the flag; the last word is the video having been shown.
TEST_F(BridgeTest, VideoCallbacksFromTheHostThreadLeaveTheFlagFalseAndShowBothBoxes) {
    launch();
    // Atomic because the host thread sets it while the engine thread polls it. It is set after
    // both callbacks have returned, so the loop cannot end between them.
    std::atomic<bool> done{false};
    std::thread hostThread([&] {
        entry::adColonyAdAvailable();
        entry::adColonyVideoShown();
        done = true;
    });
    while (!done) {
        frames(1);
        // The value is ignored, as either answer is right while the callbacks are under way; the
        // point is to read the flag at the same time as it is written.
        static_cast<void>(demoClass::isAdcolonyAdAvailable());
    }
    // Joined before the checks, so the results are read with no other thread running.
    hostThread.join();

    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    // Both boxes must be there in the order of the callbacks, although they were raised off the
    // engine thread.
    EXPECT_EQ(eng::shownMessageBoxes(),
              (std::vector<eng::MessageBoxRecord>{{"AdColony ad Available", "AdColony ad Available"},
                                                  {"AdColony Video Compelte", "AdColony Video Compelte"}}));
    eng::SettingsStore::instance().open(dataDir());  // flushed, not just set
    // A flag that was never stored also reads as false, so only contains shows that the false was
    // really written to disk.
    EXPECT_TRUE(eng::SettingsStore::instance().contains("isAdColonyAdAvailable"));
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
}

TEST_F(BridgeTest, AnAvailableVideoIsRememberedAcrossARestart) {
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());  // never stored
    // Joined at once, so the callback has finished before the restart. relaunch drops unflushed
    // values, so the flag survives only if the callback flushed it.
    std::thread([] { entry::adColonyAdAvailable(); }).join();
    relaunch();
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    EXPECT_TRUE(eng::RecordingJavaHost::calls().empty());  // the flag alone; no call to the host
}

TEST_F(BridgeTest, LoadEntryHandsTheVmOverAndReportsJni14) {
    int fakeVm = 0;  // never dereferenced: no Java call is made while it is set
    // 0x00010004 is JNI_VERSION_1_4, the value JNI_OnLoad returns to tell the VM which interface
    // version the library needs.
    EXPECT_EQ(entry::onLoad(&fakeVm), 0x00010004);
    EXPECT_EQ(eng::JavaBridge::javaVM(), &fakeVm);
    EXPECT_TRUE(eng::Director::instance().runningScene() == nullptr);  // nothing else happens
    // Loading with null still reports the version, and it takes the fake pointer away again before
    // anything could call through it.
    EXPECT_EQ(entry::onLoad(nullptr), 0x00010004);
    EXPECT_FALSE(eng::JavaBridge::hasJavaVM());
}

TEST_F(BridgeTest, ScreenRegistryOpensTheTitleByItsClassName) {
    launch();  // the first native-init installs the game's screens
    const ScreenEntry* title = findScreen("HelloWorld");
    ASSERT_NE(title, nullptr);
    // Names must match in upper and lower case, and an unknown name gives null instead of a
    // default screen.
    EXPECT_EQ(findScreen("helloworld"), nullptr);
    EXPECT_EQ(findScreen("No_Such_Screen"), nullptr);
    eng::Scene* scene = title->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_STREQ(scene->className(), "HelloWorld");
    // The registry only hands out the scene; it runs once the director has been told to replace
    // the current one and a frame has been stepped.
    eng::Director::instance().replaceScene(scene);
    frames(1);
    EXPECT_EQ(eng::Director::instance().runningScene(), scene);
}

}  // namespace
}  // namespace lumesca::testing
