/*
 * Turns a player's moves into calls on the app's entry points and steps frames until their effect
 * can be seen. Pictures of known size are written before a test launches the app, so hit boxes are
 * predictable. The walking helpers build on each other: openCharacterChoice leaves the screen that
 * pickSlot needs.
 */
#include "ScreensFixture.hpp"

#include <cmath>

#include "app/Entry.hpp"
#include "director/View.hpp"
#include "platform/Format.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/Image.hpp"
#include "render/TextureCache.hpp"
#include "screens/CharacterSlots.hpp"

namespace lumesca::testing {

void ScreensFixture::SetUp() {
    AppFixture::SetUp();
    // Names cached by an earlier test would keep that test's sizes.
    eng::TextureCache::instance().removeAll();
    writePicture("Main_playbutton.png", kPlayButtonSize);
    writePicture("Main_soundon.png", kSoundButtonSize);
    writePicture("Main_soundoff.png", kSoundButtonSize);
    writePicture("Main_name_panel.png", kTitlePanelSize);
    writePicture("Level_Prev.png", kBackButtonSize);
    for (int slot = 1; slot <= 6; ++slot) {
        writePicture(eng::format("Char_Hide%d.png", slot), kTapAreaSize);
        writePicture(eng::format("Character_%d.png", slot), kGirlSize);
    }
    for (const char* girl : {"US", "Westurn", "Dubai", "Japanese", "Indian", "Egypt"}) {
        writePicture(eng::format("level_%s_Hair Salon.png", girl), kLevelButtonSize);
        writePicture(eng::format("level_%s_MakeUp.png", girl), kLevelButtonSize);
    }
}

void ScreensFixture::writePicture(const std::string& name, eng::Size size) {
    const eng::Image picture(static_cast<int>(size.width), static_cast<int>(size.height), {200, 120, 40, 255});
    ASSERT_TRUE(picture.savePng((dataDir() / name).string())) << name;
    // A texture already cached under this name would keep its old size, so it is dropped and the
    // new file is read at the next use.
    eng::TextureCache::instance().removeTexture(name);
}

std::string ScreensFixture::runningClass() const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    return scene ? scene->className() : "";
}

void ScreensFixture::tap(eng::Vec2 window) {
    // The entry points take view pixels, so the design point is converted first. Both phases carry
    // touch id 1 and no frame runs between them.
    const eng::Vec2 pixels = eng::View::shared().designToView(window);
    entry::touches(eng::TouchPhase::Began, {{1, pixels}});
    entry::touches(eng::TouchPhase::Ended, {{1, pixels}});
}

void ScreensFixture::tapOn(const eng::Node& node) {
    const eng::Node* parent = node.parent();
    // A node's position is given in its parent's space, so the parent does the conversion, not the
    // node itself.
    tap(parent ? parent->convertToWorldSpace(node.position()) : node.position());
}

void ScreensFixture::backKey() { entry::backKey(); }

void ScreensFixture::wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

bool ScreensFixture::waitFor(const char* className, int limit) {
    const eng::Director& director = eng::Director::instance();
    // The check comes before the step, so a limit of n gives the screen n - 1 frames to appear: 61
    // allows one second, and 1 allows no frame at all.
    for (int i = 0; i < limit; ++i) {
        if (runningClass() == className && !director.transition() && !director.hasPendingScene()) return true;
        frames(1);
    }
    return false;
}

int ScreensFixture::hostCalls(const char* method) const {
    int count = 0;
    for (const eng::JavaCallRecord& call : eng::RecordingJavaHost::calls())
        if (call.method == method) ++count;
    return count;
}

void ScreensFixture::openCharacterChoice() {
    relaunch();
    // 240 frames, enough for the play button to be in place at (389, 201).
    wait(4.0);
    tap({389, 201});
    ASSERT_TRUE(waitFor("Choose_Character"));
    frames(1);  // its touches come on at the first frame
}

void ScreensFixture::pickSlot(int slot) {
    // Slots count from 1 and the table from 0, so slot must be at least 1.
    tap(kCharacterSlots[static_cast<std::size_t>(slot - 1)].tapCentre);
    ASSERT_TRUE(waitFor("Level_Screen"));
}

}  // namespace lumesca::testing
