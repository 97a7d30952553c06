// The washing cycle through touches: foam with the shampoo, rinse and wet with the shower,
// dry with the towel, and the bursts that mark each finished step. Fixture pictures of known
// sizes (panel 768 x 560, shower icon 100 x 300, head 200 x 500, towel icon 100 x 100, towel
// 120 x 120, large probe 60 square, bubbles 30 square, drops 20 square, hair area 420 x 320,
// face 360 x 440, strands 6 x 300).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SecondSalonFixture.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "input/Touch.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "second_salon/SecondSalonContent.hpp"
#include "widgets/ParticleCommon.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

class SecondSalonWashingTest : public SecondSalonFixture {
protected:
    void SetUp() override {
        SecondSalonFixture::SetUp();
        writeWashingPictures();
    }
    static int bursts() {
        int n = 0;
        for (eng::Node* child : INDIAPatricle->children())
            if (dynamic_cast<eng::ParticleSystem*>(child)) ++n;
        return n;
    }
    static int shown(const auto& sprites, std::size_t count) {
        int n = 0;
        for (std::size_t i = 0; i < count; ++i) n += sprites[i]->opacity() == 255 ? 1 : 0;
        return n;
    }
    // A shampoo stroke over every bubble.
    void foamAll() {
        hold(Tool::Shampoo);
        touch(eng::TouchPhase::Began, {384, 700});
        for (const DesignXY b : kBubbleHomes) touch(eng::TouchPhase::Moved, {b.x, b.y});
        touch(eng::TouchPhase::Ended, {384, 700});
    }
};

TEST_F(SecondSalonWashingTest, FoamComesUpUnderTheFingerAndTheFiftyFifthBubbleBurstsOnce) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    hold(Tool::Shampoo);
    touch(eng::TouchPhase::Began, {175, 560});
    const unsigned loop = s->soundIdOf(Tool::Shampoo);
    EXPECT_TRUE(audio().isEffectPaused(loop));
    touch(eng::TouchPhase::Moved, {175, 560});  // over bubble 0 alone
    EXPECT_EQ(s->shampooBubbles[0]->opacity(), 255);
    EXPECT_FALSE(audio().isEffectPaused(loop));
    touch(eng::TouchPhase::Moved, {175, 560});  // nothing new: the foam sound holds
    EXPECT_TRUE(audio().isEffectPaused(loop));
    touch(eng::TouchPhase::Ended, {175, 560});
    EXPECT_TRUE(used(s, Tool::Shampoo));
    EXPECT_EQ(s->bubbleCounter, 54);

    foamAll();
    EXPECT_EQ(shown(s->shampooBubbles, 56), 56);
    EXPECT_EQ(s->bubbleCounter, -1);
    EXPECT_EQ(bursts(), 1);
    int sparkles = 0;
    for (const std::string& f : playedEffects()) sparkles += f == "particle.mp3" ? 1 : 0;
    EXPECT_EQ(sparkles, 1);
}

TEST_F(SecondSalonWashingTest, TheShowerHangsUnderTheFingerButNeverAboveItsTopPlace) {
    struct Case {
        bool tall;
        float fingerY;
        float headY;
    };
    for (const Case c : {Case{false, 700, 400}, Case{false, 701, 450}, Case{false, 300, 0}, Case{true, 499, 199},
                         Case{true, 502, 350}}) {
        SCOPED_TRACE(::testing::Message() << c.tall << " " << c.fingerY);
        isIphone5 = c.tall;
        phase1_indianHairSaloon* s = openSettled();
        ASSERT_NE(s, nullptr);
        touch(eng::TouchPhase::Began, {663, 20});  // the shower icon, below the page
        ASSERT_TRUE(s->showerActive);
        EXPECT_EQ(held(), Tool::Shower);
        EXPECT_EQ(obj_tag, 12);  // the number the host shows for the shower
        EXPECT_TRUE(phase1_SetingPannel->drawerHidden);
        // The scene layer is squeezed about its middle on a tall screen: send the point that
        // lands at fingerY in it.
        const float sent = c.tall ? 512 + (c.fingerY - 512) * 0.8f : c.fingerY;
        touch(eng::TouchPhase::Moved, {100, sent});
        EXPECT_NEAR(s->showerHead->position().y, c.headY, 0.01);
        touch(eng::TouchPhase::Ended, {100, sent});
        EXPECT_FALSE(s->showerActive);
        EXPECT_EQ(s->showerHead->position(), eng::Vec2(151515, 1515151));
        EXPECT_FALSE(phase1_SetingPannel->drawerHidden);
    }
}

TEST_F(SecondSalonWashingTest, TheShowerWetsCleanHairAtOnceAndSoapyHairOnlyOnceRinsed) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    eng::Sprite* strand = s->strandAt(300)->hair;
    const eng::Vec2 root = strand->position();
    // The nozzle stands 50 left of the head's middle and 50 under its top: finger - 300 + 250 - 50.
    const eng::Vec2 finger{root.x + 50, root.y + 100};
    touch(eng::TouchPhase::Began, {663, 20});
    touch(eng::TouchPhase::Moved, finger);
    EXPECT_EQ(strand->rotation(), 180);
    EXPECT_TRUE(used(s, Tool::Shower));
    EXPECT_TRUE(s->dropsPresent);
    EXPECT_EQ(shown(s->waterDrops, 20), 20);
    EXPECT_EQ(s->dropCounter, 0);
    EXPECT_EQ(s->towelIcon->opacity(), 255);
    touch(eng::TouchPhase::Moved, finger);  // already wet: no second wetting
    EXPECT_EQ(s->dropCounter, 0);
    touch(eng::TouchPhase::Ended, finger);

    // Foam hides the drops and puts the towel away; only the rinse of the last bubble wets again.
    hold(Tool::Shampoo);
    touch(eng::TouchPhase::Began, {175, 560});
    touch(eng::TouchPhase::Moved, {175, 560});  // bubble 0
    touch(eng::TouchPhase::Ended, {175, 560});
    EXPECT_EQ(shown(s->waterDrops, 20), 0);
    EXPECT_EQ(s->towelIcon->opacity(), 150);
    EXPECT_EQ(s->bubbleCounter, 54);
    EXPECT_TRUE(s->bubblesPresent);
    const int before = bursts();
    touch(eng::TouchPhase::Began, {663, 20});
    touch(eng::TouchPhase::Moved, {175 + 50, 560 + 100});  // the nozzle over bubble 0
    EXPECT_EQ(s->shampooBubbles[0]->opacity(), 0);
    EXPECT_EQ(s->bubbleCounter, 55);
    EXPECT_FALSE(s->bubblesPresent);
    EXPECT_EQ(shown(s->waterDrops, 20), 20);
    EXPECT_EQ(s->towelIcon->opacity(), 255);
    EXPECT_EQ(bursts(), before + 1);
    touch(eng::TouchPhase::Ended, {225, 660});
}

TEST_F(SecondSalonWashingTest, TheTowelWipesNineteenDropsAndTheDrawerComesBack) {
    phase1_indianHairSaloon* s = openSettled();
    ASSERT_NE(s, nullptr);
    // A dimmed towel cannot be taken.
    touch(eng::TouchPhase::Began, {347, 185});
    EXPECT_FALSE(s->towelActive);
    touch(eng::TouchPhase::Ended, {347, 185});
    // Wet hair, as the shower leaves it.
    for (eng::Sprite* drop : s->waterDrops)
        if (drop) drop->setOpacity(255);
    s->dropsPresent = true;
    s->dropCounter = 0;
    s->towelIcon->setOpacity(255);
    touch(eng::TouchPhase::Began, {347, 185});
    ASSERT_TRUE(s->towelActive);
    EXPECT_TRUE(phase1_SetingPannel->drawerHidden);
    EXPECT_TRUE(audio().isEffectPaused(s->soundIdOf(Tool::Towel)));
    touch(eng::TouchPhase::Moved, {376, 576});  // over the face: the rubbing sound plays
    EXPECT_FALSE(audio().isEffectPaused(s->soundIdOf(Tool::Towel)));
    const int before = bursts();
    for (std::size_t i = 0; i < kDropHomes.size() && s->towelActive; ++i) {
        // The drops trickle; the towel goes to each where it stands now.
        touch(eng::TouchPhase::Moved, s->waterDrops[i]->position());
    }
    EXPECT_TRUE(used(s, Tool::Towel));
    EXPECT_FALSE(s->towelActive);
    EXPECT_FALSE(s->dropsPresent);
    EXPECT_EQ(s->dropCounter, 20);
    EXPECT_EQ(shown(s->waterDrops, 20), 0);
    EXPECT_FALSE(phase1_SetingPannel->drawerHidden);
    EXPECT_EQ(bursts(), before + 1);
    EXPECT_EQ(s->towelIcon->opacity(), 150);
    EXPECT_TRUE(s->towelIcon->isVisible());
    EXPECT_GE(logged("WaterDropsCNT 19"), 1);
    EXPECT_EQ(logged("WaterDropsCNT 20"), 0);
    touch(eng::TouchPhase::Ended, {100, 700});
}

}  // namespace
}  // namespace lumesca::testing
