// The celebration reached by play: every tool but the straightener used once through touches.
#include <gtest/gtest.h>

#include <string>

#include "SecondSalonFixture.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/Touch.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "second_salon/SecondSalonContent.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

class SecondSalonPlayTest : public SecondSalonFixture {
protected:
    void SetUp() override {
        SecondSalonFixture::SetUp();
        writePicture("INDpanel.png", 768, 560);
        writePicture("INDpanel_shower.png", 100, 300);
        writePicture("INDpanel_towel.png", 100, 100);
        writePicture("INDface_shower.png", 200, 500);
        writePicture("INDface_towel.png", 120, 120);
        writePicture("hide_dot.png", 4, 4);
        writePicture("hide_dot_large.png", 60, 60);
        writePicture("INDshampoo_bubble.png", 30, 30);
        writePicture("INDwater_drop_1.png", 20, 20);
        writePicture("1.India.png", 420, 320);
        writePicture("INDchar1_face.png", 360, 440);
        writePicture("Def_hair_stright_Gray_1.png", 6, 300);
    }
    void touch(eng::TouchPhase phase, eng::Vec2 at) {
        eng::Director::instance().queueTouches(phase, {{1, eng::View::shared().designToView(at)}});
        frames(1);
    }
    void stroke(eng::Vec2 at, eng::Vec2 to) {
        touch(eng::TouchPhase::Began, at);
        touch(eng::TouchPhase::Moved, to);
        touch(eng::TouchPhase::Ended, to);
    }
    static int celebrations(phase1_indianHairSaloon* s) {
        int n = 0;
        for (eng::Node* child : s->children())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child);
                p && p->plistFile() == "PhaseCompleteParticle.plist")
                ++n;
        return n;
    }
};

TEST_F(SecondSalonPlayTest, UsingEveryToolButTheStraightenerCelebratesOnce) {
    phase1_indianHairSaloon* s = open(1);
    ASSERT_NE(s, nullptr);
    wait(2.1);
    const eng::Vec2 strand = s->longStrands[400]->position();
    const eng::Vec2 on = strand + eng::Vec2(0, 100);

    obj_tag = 10;  // shampoo: one bubble
    stroke({175, 560}, {175, 560});
    touch(eng::TouchPhase::Began, {663, 20});  // shower: rinse it, which wets the hair
    touch(eng::TouchPhase::Moved, {225, 660});
    touch(eng::TouchPhase::Moved, strand + eng::Vec2(50, 100));
    touch(eng::TouchPhase::Ended, strand + eng::Vec2(50, 100));
    ASSERT_TRUE(s->dropsPresent);
    touch(eng::TouchPhase::Began, {347, 185});  // towel: one drop
    touch(eng::TouchPhase::Moved, s->waterDrops[9]->position());
    touch(eng::TouchPhase::Ended, s->waterDrops[9]->position());
    for (const int tool : {13, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(tool);
        obj_tag = tool;
        stroke(on, tool == 13 ? on + eng::Vec2(40, 0) : (tool == 14 ? eng::Vec2{380, 713} : on));
    }
    s->Color_Selection_Action(s->colorBottles[5]);
    stroke(on, on);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(s->toolDone[i], i != 9) << i;
    EXPECT_EQ(celebrations(s), 1);
    EXPECT_TRUE(phase1_SetingPannel->drawerOpen);
    // The straightener afterwards, and more play: still one.
    s->Button_Action(s->straightenerItem);
    stroke(on, on);
    wait(1.0);
    EXPECT_TRUE(s->toolDone[9]);
    EXPECT_EQ(celebrations(s), 1);
}

}  // namespace
}  // namespace lumesca::testing
