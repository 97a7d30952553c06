/*
 * Runs the settings drawer on a small play scene and checks its buttons, sounds, scene change and
 * picture saving. A tap on the gear flips drawerOpen, spins the three buttons out or back and sets
 * gearBusy for a second; a press on an open button then acts through shared globals (music,
 * isSharing, obj_tag), the audio engine, the director or the Java host. The tests set such globals
 * before the step they check, then read them back along with the audio log and the node positions.
 * Times are counted in frames, sixty to the second.
 */
#include "widgets/SettingPannel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "WidgetFixture.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "platform/FileSystem.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/Image.hpp"
#include "render/LayerColor.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "ui/Menu.hpp"
#include "ui/MenuItemImage.hpp"

namespace lumesca::testing {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// The backdrop is blue, the girl green and the button pictures red, so one pixel of a saved
// picture tells what was drawn there.
constexpr eng::Pixel kBlue{0, 0, 255, 255};
constexpr eng::Pixel kGreen{0, 255, 0, 255};
constexpr eng::Pixel kRed{255, 0, 0, 255};

// One line per sound call, e.g. "playEffect other button.mp3" or "setEffectsVolume 0".
std::vector<std::string> soundCalls() {
    std::vector<std::string> out;
    for (const eng::AudioCall& c : eng::Audio::instance().calls()) {
        std::string line = eng::toString(c.kind);
        if (!c.file.empty()) line += " " + c.file;
        if (c.kind == eng::AudioCall::Kind::SetEffectsVolume) line += " " + std::to_string(int(c.effectsVolume));
        if (c.kind == eng::AudioCall::Kind::SetMusicVolume) line += " " + std::to_string(int(c.musicVolume));
        out.push_back(line);
    }
    return out;
}

int clicks() {
    const auto calls = soundCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "playEffect other button.mp3"));
}

// The middle goes through the node's transform and those of its parents, so it holds while a
// button is moving, turned or scaled, and in a moved or enlarged drawer.
Vec2 worldCentre(const eng::Node* node) {
    const eng::Size s = node->contentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// The stand-in of a play scene: a salon-like layer with a blue backdrop, a green "girl" in the
// middle and the drawer on top, as the hair salon carries it.
class SettingPannelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        writeButtons(80, 80);
        writePicture("girl.png", 100, 100, kGreen);
    }

    // Has to run before build to have an effect on the drawer, since the sprites take their size
    // from the pictures when they are made.
    void writeButtons(int w, int h) {
        writePicture("setting_button.png", w, h, kRed);
        writePicture("menu_button.png", w, h, kRed);
        writePicture("sound_on_button.png", w, h, kRed);
        writePicture("sound_off-button.png", w, h, kRed);
        writePicture("share_button.png", w, h, kRed);
    }

    // The drawer is a child of the salon, not of the scene: the picture tests rely on the salon
    // being what is drawn and shifted. The globals isIphone5 and music are read while the drawer
    // is made, so a test sets them before this call.
    void build() {
        scene = runScene();
        salon = eng::Layer::create();
        salon->addChild(eng::LayerColor::create({0, 0, 255, 255}), -1);
        girl = eng::Sprite::create("girl.png");
        girl->setPosition(384, 512);
        salon->addChild(girl);
        scene->addChild(salon);
        drawer = LayerCreate<SettingPannel>::layer();
        ASSERT_NE(drawer, nullptr);
        salon->addChild(drawer, 1005);
    }

    void tapGear() { tap(1, worldCentre(drawer->gearItem)); }
    void press(const eng::Sprite* button) { tap(2, worldCentre(button)); }
    // Open, with the spins played out and the gear free again.
    void openDrawer() {
        // tapGear ends on the frame of the release, which starts the 60-frame guard; 61 frames
        // outlast it and the longest spin of 54. The asserts below leave this helper but not the
        // test that called it.
        tapGear();
        frames(61);
        ASSERT_TRUE(drawer->drawerOpen);
        ASSERT_FALSE(drawer->gearBusy);
    }

    static void expectAt(const eng::Sprite* button, Vec2 place, float scale) {
        EXPECT_NEAR(button->position().x, place.x, 1e-3);
        EXPECT_NEAR(button->position().y, place.y, 1e-3);
        EXPECT_NEAR(button->scale(), scale, 1e-4);
    }

    eng::Scene* scene = nullptr;
    eng::Layer* salon = nullptr;
    eng::Sprite* girl = nullptr;
    SettingPannel* drawer = nullptr;
};

TEST_F(SettingPannelTest, BuildsClosedWithEveryButtonHiddenUnderTheGear) {
    build();
    EXPECT_STREQ(drawer->gearItem->normalPicture().c_str(), "setting_button.png");
    EXPECT_STREQ(drawer->gearItem->selectedPicture().c_str(), "setting_button.png");
    EXPECT_EQ(drawer->gearItem->tag(), 10);
    EXPECT_FLOAT_EQ(drawer->gearItem->scale(), 1.1f);
    EXPECT_EQ(drawer->gearMenu->position(), Vec2(80, 936));
    EXPECT_EQ(drawer->gearMenu->zOrder(), 200);
    EXPECT_EQ(worldCentre(drawer->gearItem), Vec2(80, 936));
    // The closed buttons sit at the gear's own place with scale 0 and below it in order, 150
    // against 200, so they come out from under it.
    for (const eng::Sprite* b : {drawer->menuButton, drawer->soundButton, drawer->shareButton}) {
        expectAt(b, {80, 936}, 0);
        EXPECT_EQ(b->zOrder(), 150);
    }
    EXPECT_EQ(drawer->menuButton->texture()->fileName(), "menu_button.png");
    EXPECT_EQ(drawer->shareButton->texture()->fileName(), "share_button.png");
    EXPECT_FALSE(drawer->drawerOpen || drawer->gearBusy || drawer->drawerHidden);
    EXPECT_EQ(drawer->position(), Vec2(0, 0));
}

TEST_F(SettingPannelTest, AppliesTheSoundFlagInItsOwnFormWhenBuilt) {
    struct Case {
        int flag;
        const char* picture;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {1, "sound_on_button.png", {"resumeMusic", "setEffectsVolume 1", "setMusicVolume 1"}},
        {0, "sound_off-button.png", {"pauseMusic", "stopAllEffects", "setEffectsVolume 0", "setMusicVolume 0"}},
        {2, "sound_off-button.png", {"pauseMusic", "stopAllEffects", "setEffectsVolume 0", "setMusicVolume 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        eng::Audio::instance().reset();
        music = c.flag;
        build();
        EXPECT_EQ(drawer->soundButton->texture()->fileName(), c.picture);
        EXPECT_EQ(soundCalls(), c.calls);
        // Building applies the flag but does not tidy it: 2 is treated as off and stays 2, while a
        // press of the sound button later writes 0 or 1.
        EXPECT_EQ(music, c.flag);
    }
}

TEST_F(SettingPannelTest, TallScreenMovesAndEnlargesTheWholeDrawer) {
    isIphone5 = true;
    build();
    EXPECT_EQ(drawer->position(), Vec2(45, 45));
    EXPECT_FLOAT_EQ(drawer->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(drawer->scaleY(), 1.2f);
}

TEST_F(SettingPannelTest, GearTapSpinsTheButtonsOutAndBackWithTheirTimes) {
    build();
    eng::Audio::instance().clearCalls();
    obj_tag = 4;
    tapGear();
    EXPECT_TRUE(drawer->drawerOpen);  // at the start of the animation
    EXPECT_EQ(obj_tag, 0);
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"playEffect other button.mp3"});
    EXPECT_TRUE(drawer->gearBusy);

    // The tap's frame already played one frame of each spin: 0.7 s, 0.9 s and 0.8 s in all.
    frames(40);
    // That is frame 41 of the menu button's 42, so it is just short; the next frame lands it.
    EXPECT_GT(drawer->menuButton->position().y, 836.0f);
    frames(1);
    expectAt(drawer->menuButton, {80, 836}, 1.1f);
    EXPECT_FLOAT_EQ(drawer->menuButton->rotation(), 360);
    EXPECT_GT(drawer->shareButton->position().y, 636.0f);
    // Frame 48 ends the share button's 0.8 s, and six more make the 54 of the sound button's 0.9
    // s.
    frames(6);
    expectAt(drawer->shareButton, {80, 636}, 1.1f);
    EXPECT_GT(drawer->soundButton->position().y, 736.0f);
    frames(6);
    expectAt(drawer->soundButton, {80, 736}, 1.1f);
    EXPECT_NEAR(drawer->gearItem->scale(), 1.1f, 1e-4);  // the gear's bounce is over too

    frames(10);
    EXPECT_FALSE(drawer->gearBusy);
    tapGear();
    EXPECT_FALSE(drawer->drawerOpen);
    frames(60);
    for (const eng::Sprite* b : {drawer->menuButton, drawer->soundButton, drawer->shareButton})
        expectAt(b, {80, 936}, 0);
    // The way back turns on from the 360 reached on the way out instead of starting at 0 again.
    EXPECT_FLOAT_EQ(drawer->soundButton->rotation(), 720);
}

TEST_F(SettingPannelTest, GearIsDeafForOneSecondAfterAnAcceptedTap) {
    struct Case {
        int framesBetween;  // from the first tap's release to the second's
        bool accepted;
    };
    // The guard is set on the release's frame and runs out sixty frames (1.0 s) later.
    for (const Case c : {Case{2, false}, Case{30, false}, Case{59, false}, Case{60, true}, Case{90, true}}) {
        SCOPED_TRACE(c.framesBetween);
        eng::Audio::instance().reset();
        build();
        tapGear();
        // For 60 frames between releases this waits 58, and the second tap's two frames make up
        // the rest.
        frames(c.framesBetween - 2);  // a tap takes two frames, its release on the second
        obj_tag = 9;
        eng::Audio::instance().clearCalls();
        tapGear();
        // The first tap opened the drawer, so an accepted second one closes it and a refused one
        // leaves it open.
        EXPECT_EQ(drawer->drawerOpen, !c.accepted);
        EXPECT_EQ(clicks(), c.accepted ? 1 : 0);
        EXPECT_EQ(obj_tag, c.accepted ? 0 : 9);
    }
}

TEST_F(SettingPannelTest, HiddenDrawerIgnoresTheGearAndItsButtons) {
    build();
    // openDrawer also waits out the guard, so the refusals below come from the hidden state and
    // not from gearBusy.
    openDrawer();
    drawer->tabtool();
    EXPECT_TRUE(drawer->drawerHidden);
    for (const eng::Node* n :
         std::vector<const eng::Node*>{drawer->gearItem, drawer->menuButton, drawer->soundButton, drawer->shareButton})
        EXPECT_FALSE(n->isVisible());
    eng::Audio::instance().clearCalls();
    obj_tag = 3;

    tapGear();
    drawer->Menu_Action(drawer->gearItem);  // even if the gear were reached some other way
    press(drawer->soundButton);
    press(drawer->shareButton);
    EXPECT_TRUE(drawer->drawerOpen);
    EXPECT_TRUE(soundCalls().empty());
    EXPECT_EQ(music, 1);
    EXPECT_FALSE(isSharing);
    EXPECT_EQ(obj_tag, 3);

    drawer->viewPannel();
    EXPECT_FALSE(drawer->drawerHidden);
    EXPECT_TRUE(drawer->shareButton->isVisible());
    // The drawer stayed open while hidden, so its buttons work again without another tap on the
    // gear.
    press(drawer->shareButton);
    EXPECT_TRUE(isSharing);
}

TEST_F(SettingPannelTest, ClosedDrawerShownAgainKeepsItsButtonsAtScaleZero) {
    build();
    drawer->tabtool();
    drawer->viewPannel();
    frames(5);
    for (const eng::Sprite* b : {drawer->menuButton, drawer->soundButton, drawer->shareButton})
        expectAt(b, {80, 936}, 0);
}

TEST_F(SettingPannelTest, TouchesFollowTheButtonsWhileTheySpinOutAndAreIgnoredWhileTheySpinBack) {
    struct Case {
        const char* what;
        bool closing;
        int framesIn;    // frames of the spin played before the touch goes down
        bool atCurrent;  // touch the button where it is now, else where it rests open
        bool hits;
    };
    // The share button travels from 936 to 636 in 48 frames and is hit where it is drawn, so a
    // touch at its resting place misses after 10 frames and hits after 40, when the 88-unit box
    // already covers it. On the way back drawerOpen is already false, and even a button that has
    // hardly moved is deaf.
    const std::vector<Case> cases = {
        {"spinning out, where it is now", false, 10, true, true},
        {"spinning out, where it will rest", false, 10, false, false},
        {"spinning out, almost there", false, 40, false, true},
        {"spinning back, where it is now", true, 10, true, false},
        {"spinning back, where it rested", true, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A hit sets the flag and nothing else in this test clears it, so without this line it
        // would leak into the next case.
        isSharing = false;
        build();
        if (c.closing) {
            openDrawer();
            tapGear();
        } else {
            tapGear();
        }
        frames(c.framesIn);
        const Vec2 target = c.atCurrent ? worldCentre(drawer->shareButton) : Vec2(80, 636);
        queueTouch(TouchPhase::Began, 5, target);
        frames(1);
        touch(TouchPhase::Ended, 5, target);
        EXPECT_EQ(isSharing, c.hits);
    }
}

TEST_F(SettingPannelTest, SoundButtonTurnsSoundOffAndOnInTheDrawersForm) {
    build();
    eng::Audio& audio = eng::Audio::instance();
    audio.playMusic("music.mp3");
    const eng::EffectId hum = audio.playEffect("hum.mp3", true);
    openDrawer();
    obj_tag = 6;

    struct Step {
        int flagBefore;
        const char* picture;
        int flagAfter;
        std::vector<std::string> calls;
    };
    // Compare the form used at build: there, off also stops the effects and sets the music volume
    // to 0. When turning on, the click is asked for before the effects volume goes back to 1.
    const std::vector<Step> steps = {
        // Off: no click, the music volume stays 1 and the looping effect is not stopped.
        {1, "sound_off-button.png", 0, {"pauseMusic", "setEffectsVolume 0"}},
        {0,
         "sound_on_button.png",
         1,
         {"playEffect other button.mp3", "resumeMusic", "setEffectsVolume 1", "setMusicVolume 1"}},
        // Any value but 1 counts as off and becomes 1.
        {7,
         "sound_on_button.png",
         1,
         {"playEffect other button.mp3", "resumeMusic", "setEffectsVolume 1", "setMusicVolume 1"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.flagBefore);
        music = s.flagBefore;
        // This empties the log and leaves the sounds alone; the looping hum has to survive until
        // the last step.
        audio.clearCalls();
        press(drawer->soundButton);
        EXPECT_EQ(soundCalls(), s.calls);
        EXPECT_EQ(drawer->soundButton->texture()->fileName(), s.picture);
        EXPECT_EQ(music, s.flagAfter);
        EXPECT_EQ(obj_tag, 0);
        EXPECT_FLOAT_EQ(audio.musicVolume(), 1);
        EXPECT_TRUE(audio.isEffectPlaying(hum));
    }
}

TEST_F(SettingPannelTest, MusicResumesWhereTheDrawerPausedIt) {
    build();
    eng::Audio& audio = eng::Audio::instance();
    audio.playMusic("music.mp3");
    openDrawer();
    press(drawer->soundButton);
    const double pausedAt = audio.musicPosition();
    frames(30);
    EXPECT_DOUBLE_EQ(audio.musicPosition(), pausedAt);
    press(drawer->soundButton);
    EXPECT_TRUE(audio.isMusicPlaying());
    // A restart would put the position near 0, below pausedAt. The press takes two frames, about
    // 0.03 s, so 0.1 leaves room for them but not for a jump ahead.
    EXPECT_GT(audio.musicPosition(), pausedAt);
    EXPECT_LT(audio.musicPosition(), pausedAt + 0.1);
}

TEST_F(SettingPannelTest, MenuButtonCrossFadesToTheLevelChoiceAfterHalfASecond) {
    build();
    openDrawer();
    eng::Audio::instance().playEffect("voice.mp3", true);
    eng::Audio::instance().clearCalls();
    obj_tag = 2;
    press(drawer->menuButton);
    // The order matters: stopping the effects after the click would cut the click off as well.
    EXPECT_EQ(soundCalls(), (std::vector<std::string>{"stopAllEffects", "playEffect other button.mp3"}));
    EXPECT_EQ(obj_tag, 0);
    EXPECT_FALSE(drawer->isTouchEnabled());

    // Pressed on the tap's first frame; half a second later the scene changes.
    frames(27);
    // This is 28 frames after the press, two short of the 30 that make half a second; three more
    // pass it.
    EXPECT_EQ(eng::Director::instance().transition(), nullptr);
    EXPECT_EQ(eng::Director::instance().runningScene(), scene);
    frames(3);
    const eng::Transition* fade = eng::Director::instance().transition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), eng::TransitionKind::CrossFade);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    EXPECT_STREQ(eng::Director::instance().runningScene()->className(), "Level_Screen");
}

TEST_F(SettingPannelTest, OneTouchOnTwoOverlappingBoxesPressesBoth) {
    writeButtons(80, 120);  // 132 units high at rest: menu and sound overlap from 770 to 802
    build();
    openDrawer();
    // The menu box spans 770 to 902 and the sound box 670 to 802, so 786 is the middle of their
    // overlap. The share box ends at 702 and stays out of it.
    tap(3, {80, 786});
    EXPECT_EQ(music, 0);
    EXPECT_FALSE(drawer->isTouchEnabled());
    EXPECT_FALSE(isSharing);
}

TEST_F(SettingPannelTest, ShareInAMakeupSceneAsksForOnePictureEvenWhenPressedTwiceInAFrame) {
    build();
    openDrawer();
    // The makeup scene's per-frame share check, as it takes the picture.
    int pictures = 0;
    struct Poll : eng::Node {
        int* count;
        void update(float) override {
            if (isSharing) {
                isSharing = false;
                ++*count;
            }
        }
    };
    auto* poll = new Poll();
    // Points at a local of this test, so the node must be updated only while the test body runs.
    poll->count = &pictures;
    poll->autorelease();
    poll->scheduleUpdate();
    salon->addChild(poll);

    eng::Audio::instance().clearCalls();
    const Vec2 share = worldCentre(drawer->shareButton);
    // Both fingers go down in the same frame, so both presses set isSharing before the poll has
    // cleared it in between: two clicks, but one flag to find.
    queueTouch(TouchPhase::Began, 1, share);
    queueTouch(TouchPhase::Began, 2, share);
    frames(1);
    queueTouch(TouchPhase::Ended, 1, share);
    queueTouch(TouchPhase::Ended, 2, share);
    frames(5);
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(pictures, 1);
    // Without isHairView the drawer just raises the flag; it writes no file and calls no host.
    EXPECT_TRUE(eng::RecordingJavaHost::calls().empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Image_Save.png"));
}

TEST_F(SettingPannelTest, SalonPictureShowsTheSalonWithoutTheDrawerAndGoesToTheHost) {
    isHairView = true;
    build();
    openDrawer();
    const Vec2 share = worldCentre(drawer->shareButton);
    // The press alone does the work: the finger is not lifted, yet the file and the host call are
    // checked right after this frame. With isHairView set, the drawer takes the picture itself and
    // leaves isSharing false.
    touch(TouchPhase::Began, 1, share);

    const auto calls = eng::RecordingJavaHost::takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "SaveImageAndroidJNI");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"Image_Save.png"});
    EXPECT_FALSE(isSharing);
    EXPECT_TRUE(drawer->isVisible());
    // The texture cache is empty after the share, so later code cannot count on finding a picture
    // there.
    EXPECT_EQ(eng::TextureCache::instance().textureCount(), 0u);

    const auto picture = eng::Image::loadPng((dataDir() / "Image_Save.png").string());
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width(), 768);
    ASSERT_EQ(picture->height(), 1024);
    // Rows run from the top: design y 936 is row 88.
    EXPECT_EQ(picture->at(384, 512), kGreen);
    EXPECT_EQ(picture->at(80, 1024 - 936), kBlue);  // the gear
    EXPECT_EQ(picture->at(80, 1024 - 836), kBlue);  // the open buttons
    EXPECT_EQ(picture->at(80, 1024 - 736), kBlue);
    EXPECT_EQ(picture->at(80, 1024 - 636), kBlue);
    EXPECT_EQ(picture->at(0, 0), kBlue);
}

TEST_F(SettingPannelTest, TallSalonPictureIsTallerAndPutsTheSalonBackExactly) {
    isIphone5 = true;
    isHairView = true;
    build();
    // Both values differ from what the picture needs, a scale of 1.0 and a shift of 125, so the
    // drawer has to change them and put them back.
    salon->setScaleY(0.8f);
    salon->setPosition(0.3f, 0.3f);
    // Adding and taking away again would not give these back.
    ASSERT_NE((0.3f + 125.0f) - 125.0f, 0.3f);
    openDrawer();
    touch(TouchPhase::Began, 1, worldCentre(drawer->shareButton));

    // Compared exactly, since a restore by subtraction would come back slightly off; the old
    // values have to be kept.
    EXPECT_EQ(salon->position(), Vec2(0.3f, 0.3f));
    EXPECT_EQ(salon->scaleY(), 0.8f);
    EXPECT_EQ(salon->scaleX(), 1.0f);
    ASSERT_EQ(eng::RecordingJavaHost::takeCalls().size(), 1u);
    const auto picture = eng::Image::loadPng((dataDir() / "Image_Save.png").string());
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width(), 768);
    // 1024 + 2 * 125: the same margin below and above the salon.
    ASSERT_EQ(picture->height(), 1274);
    // The picture runs from y 0 to 1274; the salon, raised by 125 and stretched to 1.0, fills
    // 125.3..1149.3 of it, whole and in the middle: the girl's middle at y 637.3, row 636.
    EXPECT_EQ(picture->at(384, 636), kGreen);
    EXPECT_EQ(picture->at(80, 1274 - (936 + 125)), kBlue);  // the gear's place, without the drawer
    EXPECT_EQ(picture->at(384, 1274 - 1148), kBlue);        // the salon's top edge is in the picture
    EXPECT_EQ(picture->at(384, 1274 - 127), kBlue);         // and its bottom edge
    // Row 60 is y 1214, about 64 above the top edge at 1149.3; row 1220 is y 54, about 71 below
    // the bottom edge at 125.3.
    EXPECT_EQ(picture->at(384, 60).a, 0);                   // above the raised salon nothing was drawn
    EXPECT_EQ(picture->at(384, 1220).a, 0);                 // nor below it
}

TEST_F(SettingPannelTest, FailedSaveSharesNothingAndSaysSo) {
    isHairView = true;
    build();
    openDrawer();
    // A file where the writable folder should be: nothing can be written there.
    const auto blocked = dataDir() / "blocked";
    std::FILE* f = std::fopen(blocked.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // Set after build, so the drawer is made as usual and meets the bad folder when it saves.
    eng::setWritableDirectory(blocked);
    clearLog();

    touch(TouchPhase::Began, 1, worldCentre(drawer->shareButton));
    EXPECT_TRUE(eng::RecordingJavaHost::calls().empty());
    EXPECT_EQ(countLog("drawer: "), 1);
    // The drawer is left out of the picture and has to be back on the failing path too.
    EXPECT_TRUE(drawer->isVisible());
}

TEST_F(SettingPannelTest, CompletionOnAClosedDrawerOpensItSilentlyAndPulsesTheMenuButton) {
    build();
    eng::Audio::instance().clearCalls();
    obj_tag = 5;
    // Opens without going through the tap: no click, no guard, and obj_tag keeps its 5.
    drawer->AfterComletePhase();
    EXPECT_TRUE(drawer->drawerOpen);
    EXPECT_FALSE(drawer->gearBusy);
    frames(60);
    EXPECT_TRUE(soundCalls().empty());
    EXPECT_EQ(obj_tag, 5);
    expectAt(drawer->soundButton, {80, 736}, 1.1f);
    EXPECT_NEAR(drawer->menuButton->position().y, 836, 1e-3);
    EXPECT_FLOAT_EQ(drawer->menuButton->rotation(), 360);

    // Start values outside the pulse's range, so the first frame replaces both. The 72 frames, 1.2
    // s, are long enough to meet both ends.
    float low = 10, high = 0;
    for (int i = 0; i < 72; ++i) {
        frames(1);
        low = std::min(low, drawer->menuButton->scale());
        high = std::max(high, drawer->menuButton->scale());
    }
    EXPECT_NEAR(low, 0.8f, 0.01f);
    EXPECT_NEAR(high, 1.1f, 0.01f);

    // No guard: the gear answers at once, ends the pulse and closes the drawer.
    tapGear();
    EXPECT_FALSE(drawer->drawerOpen);
    frames(60);
    // The pulse has to end before the way back, or it would go on setting the scale and the button
    // would not stay at 0.
    expectAt(drawer->menuButton, {80, 936}, 0);
    EXPECT_EQ(drawer->menuButton->numberOfRunningActions(), 0);
}

TEST_F(SettingPannelTest, CompletionOnAnOpenDrawerOnlyStartsThePulse) {
    build();
    openDrawer();
    drawer->tabtool();  // hidden or not, the invitation comes
    eng::Audio::instance().clearCalls();
    drawer->AfterComletePhase();
    EXPECT_TRUE(drawer->drawerOpen);
    frames(9);  // half a step down
    EXPECT_LT(drawer->menuButton->scale(), 1.0f);
    EXPECT_NEAR(drawer->menuButton->position().y, 836, 1e-3);
    EXPECT_EQ(drawer->soundButton->numberOfRunningActions(), 0);
    EXPECT_TRUE(soundCalls().empty());

    // A hidden gear ignores taps, so the drawer has to be shown before it can be closed.
    drawer->viewPannel();
    frames(60);
    tapGear();
    EXPECT_FALSE(drawer->drawerOpen);
    frames(60);
    expectAt(drawer->menuButton, {80, 936}, 0);
}

}  // namespace
}  // namespace lumesca::testing
