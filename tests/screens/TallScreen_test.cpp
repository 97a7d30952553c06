/*
 * Checks how the front screens adapt to a 640 by 1136 window, with 768 by 1024 as the plain case.
 * One test builds each scene without running it and reads the scale and position of its layer and
 * background; the other runs the title and taps it, to show that touches go through the same
 * squeeze as the drawing.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.hpp"
#include "common/Globals.hpp"
#include "render/Sprite.hpp"
#include "screens/Choose_Character.hpp"
#include "screens/HelloWorld.hpp"
#include "screens/Level_Screen.hpp"

namespace lumesca::testing {
namespace {

class TallScreenTest : public ScreensFixture {};

// raise is how far the layer is lifted on the tall window, in design units; on the plain one the
// lift is 0.
struct Layout {
    eng::Scene* (*scene)();
    const char* className;
    float raise;
};

TEST_F(TallScreenTest, EachFrontScreenSqueezesRaisesAndKeepsItsTallBackgroundPut) {
    const Layout layouts[] = {
        {&HelloWorld::scene, "HelloWorld", 35},
        {&Choose_Character::scene, "Choose_Character", 40},
        {&Level_Screen::scene, "Level_Screen", 35},
    };
    for (const bool tall : {true, false}) {
        relaunch(tall ? 640 : 768, tall ? 1136 : 1024);
        ASSERT_EQ(isIphone5, tall);
        Which_Character = 6;
        for (const Layout& l : layouts) {
            SCOPED_TRACE(std::string(l.className) + (tall ? " tall" : " plain"));
            eng::Scene* scene = l.scene();
            eng::Node* layer = scene->children().front();
            eng::Sprite* background = nullptr;
            // Each screen has its own screenBackground member and no common base is used for it,
            // so the casts try each class and the one that fits sets the pointer.
            if (auto* t = dynamic_cast<HelloWorld*>(layer)) background = t->screenBackground;
            if (auto* c = dynamic_cast<Choose_Character*>(layer)) background = c->screenBackground;
            if (auto* v = dynamic_cast<Level_Screen*>(layer)) background = v->screenBackground;
            ASSERT_NE(background, nullptr);
            EXPECT_EQ(background->texture()->fileName(), tall ? "Main_bg5.png" : "Main_bg.png");
            EXPECT_FLOAT_EQ(background->scaleX(), tall ? 2.4f : 1.0f);
            // The layer's own 0.8 applies on top of this, so the tall background is drawn at 2.25
            // * 0.8 = 1.8 vertically.
            EXPECT_FLOAT_EQ(background->scaleY(), tall ? 2.25f : 1.0f);
            EXPECT_FLOAT_EQ(layer->scaleY(), tall ? 0.8f : 1.0f);
            EXPECT_FLOAT_EQ(layer->position().y, tall ? l.raise : 0);
            // The background moves down inside the layer by the layer's lift: 477 for a raise of
            // 35, 472 for 40.
            EXPECT_FLOAT_EQ(background->position().y, 512 - (tall ? l.raise : 0));
        }
    }
}

TEST_F(TallScreenTest, TouchesAreTakenIntoTheSqueezedLayer) {
    launch(640, 1136);
    wait(4.0);
    HelloWorld* title = screen<HelloWorld>();
    ASSERT_NE(title, nullptr);
    // Where the play button's design position would be without the squeeze is empty screen.
    tap({389, 201});
    frames(1);
    EXPECT_FALSE(title->isScheduled(&HelloWorld::Play_Action));
    // Where it is drawn: 512 + (201 - 512) * 0.8 + 35.
    const eng::Vec2 drawn = title->convertToWorldSpace(title->playButton->position());
    // The button's 100 units of height shrink to 80, so it covers about 258 to 338 here, and the
    // first tap at 201 fell below it.
    EXPECT_NEAR(drawn.y, 298.2f, 0.01f);
    tap(drawn);
    frames(1);
    EXPECT_TRUE(title->isScheduled(&HelloWorld::Play_Action));
    ASSERT_TRUE(waitFor("Choose_Character"));
}

}  // namespace
}  // namespace lumesca::testing
