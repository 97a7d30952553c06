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
        // The base goes first because it empties the texture cache and launches the game; the
        // pictures must be in place before a salon is opened.
        SecondSalonFixture::SetUp();
        writeWashingPictures();
    }
    // Takes three frames, one for each phase. Equal points still send a move, which the tools that
    // work in place are given here.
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
    const eng::Vec2 strand = s->strandAt(400)->hair->position();
    const eng::Vec2 on = strand + eng::Vec2(0, 100);

    hold(Tool::Shampoo);  // shampoo: one bubble
    stroke({175, 560}, {175, 560});
    touch(eng::TouchPhase::Began, {663, 20});  // shower: rinse it, which wets the hair
    touch(eng::TouchPhase::Moved, {225, 660});
    touch(eng::TouchPhase::Moved, strand + eng::Vec2(50, 100));
    touch(eng::TouchPhase::Ended, strand + eng::Vec2(50, 100));
    ASSERT_TRUE(s->dropsPresent);
    touch(eng::TouchPhase::Began, {347, 185});  // towel: one drop
    touch(eng::TouchPhase::Moved, s->waterDrops[9]->position());
    touch(eng::TouchPhase::Ended, s->waterDrops[9]->position());
    for (const Tool tool : {Tool::Comb, Tool::Dryer, Tool::Scissor, Tool::Oil, Tool::Trimmer, Tool::Curly}) {
        SCOPED_TRACE(second_salon::ToolTag(tool));
        hold(tool);
        stroke(on, tool == Tool::Comb ? on + eng::Vec2(40, 0) : (tool == Tool::Dryer ? eng::Vec2{380, 713} : on));
    }
    s->Color_Selection_Action(s->colorBottles[5]);
    stroke(on, on);
    for (const Tool tool : second_salon::kTools)
        EXPECT_EQ(used(s, tool), tool != Tool::Straightener) << second_salon::ToolTag(tool);
    EXPECT_EQ(celebrations(s), 1);
    EXPECT_TRUE(phase1_SetingPannel->drawerOpen);
    // The straightener afterwards, and more play: still one.
    s->Button_Action(s->straightenerItem);
    stroke(on, on);
    wait(1.0);
    EXPECT_TRUE(used(s, Tool::Straightener));
    EXPECT_EQ(celebrations(s), 1);
}

}  // namespace
}  // namespace lumesca::testing
