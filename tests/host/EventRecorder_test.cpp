#include "host/EventRecorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/Audio.hpp"
#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "platform/FileSystem.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/MessageBox.hpp"
#include "platform/NotificationCenter.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/RenderTarget.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"
#include "support/EngineFixture.hpp"
#include "support/ScratchDir.hpp"

namespace lumesca::standin {
namespace {

class EventRecorderTest : public eng::testing::EngineFixture {
protected:
    // Sound state, the missing Java names and the settings store outlive a single test, so they
    // are cleared or reopened first; leftovers would otherwise change the expected events.
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Audio::instance().reset();
        eng::RecordingJavaHost::clearMissing();
        eng::SettingsStore::instance().open(m_dir);
        m_recorder.install();
        m_recorder.take();  // whatever opening the store said
    }
    // The recorder comes off before the store is reset, and the missing Java names are cleared so
    // that later tests find those methods again.
    void TearDown() override {
        m_recorder.uninstall();
        eng::SettingsStore::instance().reset();
        eng::RecordingJavaHost::clearMissing();
        EngineFixture::TearDown();
    }

    eng::testing::ScratchDir m_temp;
    // Members are built in declaration order, so the scratch folder must stay above the path taken
    // from it.
    const std::filesystem::path m_dir = m_temp.path();
    EventRecorder m_recorder;
};

TEST_F(EventRecorderTest, SoundCallsBecomeEventsInTheOrderTheyWereMade) {
    m_recorder.setFrame(4);
    eng::Audio& audio = eng::Audio::instance();
    // The file cannot be opened, yet the call is still recorded. Both log lines are expected ahead
    // of the sound events, although the effect is played after five music calls: order holds among
    // the sound calls, not between them and the log.
    audio.playMusic("music.mp3");
    audio.setMusicVolume(0.5f);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    const eng::EffectId id = audio.playEffect("sparkle 1.mp3", true);
    audio.setEffectsVolume(0.25f);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopEffect(id);
    audio.stopAllEffects();
    const std::vector<std::string> expected = {
        R"({"frame":4,"ev":"log","text":"audio: cannot open \"music.mp3\""})",
        R"({"frame":4,"ev":"log","text":"audio: cannot open \"sparkle 1.mp3\""})",
        R"({"frame":4,"ev":"music","file":"music.mp3","loop":true})",
        R"({"frame":4,"ev":"music.volume","value":0.5})",
        R"({"frame":4,"ev":"music.pause"})",
        R"({"frame":4,"ev":"music.resume"})",
        R"({"frame":4,"ev":"music.stop"})",
        R"({"frame":4,"ev":"effect","file":"sparkle 1.mp3","loop":true,"id":1,"volume":1})",
        R"({"frame":4,"ev":"effect.volume","value":0.25})",
        R"({"frame":4,"ev":"effect.pauseAll"})",
        R"({"frame":4,"ev":"effect.resumeAll"})",
        R"({"frame":4,"ev":"effect.stop","id":1})",
        R"({"frame":4,"ev":"effect.stopAll"})",
    };
    EXPECT_EQ(m_recorder.take(), expected);
    EXPECT_TRUE(m_recorder.take().empty()) << "events are handed out once";
}

TEST_F(EventRecorderTest, HostCallsMessageBoxesAndFlushesCarryTheirDetails) {
    // The name is class, dot, method. The call to it below returns false and is recorded with
    // found:false, while the unregistered one before it returns true.
    eng::RecordingJavaHost::setMethodMissing("com/quenvaro/glimmerpath.displayInterstitial");
    EXPECT_TRUE(eng::JavaBridge::callStaticVoid("a/b/Bridge", "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                                {"Image_Save.png"}));
    EXPECT_FALSE(eng::JavaBridge::callStaticVoid("com/quenvaro/glimmerpath", "displayInterstitial", "()V"));
    eng::showMessageBox("AdColony ad Available", "Title");
    eng::SettingsStore::instance().setBool("isAdColonyAdAvailable", true);
    ASSERT_TRUE(eng::SettingsStore::instance().flush());
    const std::vector<std::string> expected = {
        R"({"frame":0,"ev":"log","text":"messagebox: \"Title\": AdColony ad Available"})",
        // The flush hook drains the call logs first, so what came before it stays before it.
        R"({"frame":0,"ev":"host","class":"a/b/Bridge","method":"SaveImageAndroidJNI","sig":"(Ljava/lang/String;)V","args":["Image_Save.png"],"found":true})",
        R"({"frame":0,"ev":"host","class":"com/quenvaro/glimmerpath","method":"displayInterstitial","sig":"()V","args":[],"found":false})",
        R"({"frame":0,"ev":"messagebox","text":"AdColony ad Available","title":"Title"})",
        R"({"frame":0,"ev":"flush"})",
    };
    EXPECT_EQ(m_recorder.take(), expected);
}

TEST_F(EventRecorderTest, SceneChangesAndPostsAreStampedWithTheirFrame) {
    class Named : public eng::Layer {
    public:
        // The scene is a plain Scene; its event takes the class name from this layer inside it.
        const char* className() const override { return "Level_Screen"; }
    };
    runScene();
    m_recorder.take();
    eng::Scene* next = eng::Scene::create();
    auto* layer = new Named();
    next->addChild(layer);
    layer->release();
    eng::Director::instance().replaceScene(eng::Transition::crossFade(0.5f, next));
    // Set after replaceScene, yet the scene event carries frame 1: the change is recorded when the
    // frame is stepped, not when it is requested, and so follows stopAllEffects.
    m_recorder.setFrame(1);
    eng::Audio::instance().stopAllEffects();
    frames(1);
    eng::NotificationCenter::instance().post("event_come_to_foreground");
    const std::vector<std::string> expected = {
        R"({"frame":1,"ev":"effect.stopAll"})",
        R"({"frame":1,"ev":"scene","class":"Level_Screen","transition":"crossfade","duration":0.5})",
        R"({"frame":1,"ev":"notify","name":"event_come_to_foreground"})",
    };
    EXPECT_EQ(m_recorder.take(), expected);
}

TEST_F(EventRecorderTest, SavedPicturesNameTheirFileSizeAndOutcome) {
    // The pictures are saved under bare names, so this sends them to the scratch folder; the empty
    // path below undoes it for later tests.
    eng::setWritableDirectory(m_dir);
    eng::RenderTarget* target = eng::RenderTarget::create(6, 4);
    EXPECT_TRUE(target->saveToFile("Image_Save.png"));
    // The .bmp name is refused, but the attempt still gives an event with the size.
    EXPECT_FALSE(target->saveToFile("Image_Save.bmp"));
    eng::setWritableDirectory({});
    std::vector<std::string> events;
    for (const std::string& line : m_recorder.take())
        if (line.find(R"("ev":"saved")") != std::string::npos) events.push_back(line);
    const std::vector<std::string> expected = {
        R"({"frame":0,"ev":"saved","file":"Image_Save.png","width":6,"height":4,"ok":true})",
        R"({"frame":0,"ev":"saved","file":"Image_Save.bmp","width":6,"height":4,"ok":false})",
    };
    EXPECT_EQ(events, expected);
}

TEST_F(EventRecorderTest, AFlushThatWroteNothingIsOnlyTheStoresLogLine) {
    // A folder where the store's file should be: the write fails.
    std::filesystem::create_directories(m_dir / "settings.store" / "x");
    eng::SettingsStore::instance().open(m_dir);
    m_recorder.take();
    EXPECT_FALSE(eng::SettingsStore::instance().flush());
    const std::vector<std::string> events = m_recorder.take();
    // Exactly one line: a failed flush adds no flush event.
    ASSERT_EQ(events.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(events[0].rfind(R"({"frame":0,"ev":"log","text":"settings: cannot write )", 0), 0u) << events[0];
}

}  // namespace
}  // namespace lumesca::standin
