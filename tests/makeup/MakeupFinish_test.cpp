// The end of a visit: the celebration once every offered category was tried, and the share
// picture taken on the frame after the drawer asked for it. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "MakeupFixture.hpp"
#include "audio/Audio.hpp"
#include "common/Globals.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/FileSystem.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/Image.hpp"
#include "render/RenderTarget.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "storage/SettingsStore.hpp"
#include "ui/MenuItemImage.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca::testing {
namespace {

using eng::Vec2;
using I = MakeupItem;

class MakeupFinishTest : public MakeupFixture {
protected:
    MakeupScene* settled(int girl) {
        MakeupScene* scene = MakeupFixture::settled(girl);
        eng::RecordingJavaHost::clearCalls();
        return scene;
    }
    // Taps the first thumbnail of `item`'s list, as after a press in the band.
    static void useCategory(MakeupScene* scene, I item) {
        eng::MenuItemImage* thumb = scene->thumbAt(scene->categoryOf(item), 0);
        ASSERT_NE(thumb, nullptr);
        scene->touchPoint = {710, 500};
        thumb->activate();
    }
    static int celebrations(const MakeupScene* scene) {
        int n = 0;
        for (const eng::Node* child : scene->children())
            if (const auto* p = dynamic_cast<const eng::ParticleSystem*>(child);
                p && p->plistFile() == "PhaseCompleteParticle.plist") {
                EXPECT_EQ(p->zOrder(), 1000);
                ++n;
            }
        return n;
    }
    static int shares() {
        int n = 0;
        for (const auto& call : eng::RecordingJavaHost::calls())
            if (call.method == "SaveImageAndroidJNI") ++n;
        return n;
    }
};

TEST_F(MakeupFinishTest, TheCelebrationComesOnceWhenEveryOfferedCategoryWasTried) {
    for (int id : kAllGirls) {
        SCOPED_TRACE(::testing::Message() << "girl " << id);
        MakeupScene* scene = settled(id);
        const auto& icons = scene->content().icons;
        for (std::size_t i = 0; i + 1 < icons.size(); ++i) useCategory(scene, icons[i].item);
        frames(2);
        EXPECT_EQ(celebrations(scene), 0);
        // Taking the last item off again still counts as trying it.
        useCategory(scene, icons.back().item);
        useCategory(scene, icons.back().item);
        eng::Audio::instance().clearCalls();
        frames(1);
        EXPECT_EQ(celebrations(scene), 1);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"sparkle 1.mp3"});
        ASSERT_NE(scene->drawer(), nullptr);
        EXPECT_TRUE(scene->drawer()->drawerOpen);
        EXPECT_GT(scene->drawer()->menuButton->numberOfRunningActions(), 0);
        EXPECT_TRUE(scene->phaseDone);
        EXPECT_FALSE(scene->phaseCompleteArmed);
        useCategory(scene, icons.front().item);
        frames(30);
        EXPECT_EQ(celebrations(scene), 1);
    }
}

TEST_F(MakeupFinishTest, OpeningACategoryIsNotTryingItAndABuiltButUnofferedListIsNotNeeded) {
    MakeupScene* scene = settled(5);  // Western: seven categories, her eyeliner and bow lists unused
    for (const IconDef& icon : scene->content().icons)
        if (icon.item != I::Blush) useCategory(scene, icon.item);
    tapAt(scene->categoryIcons[0]->position());  // opening hair again changes nothing
    scene->tappedCategory = 7;
    scene->call_thumb_scrollview();  // blush opened, nothing tapped
    frames(2);
    EXPECT_EQ(celebrations(scene), 0);
    useCategory(scene, I::Blush);
    frames(1);
    EXPECT_EQ(celebrations(scene), 1);
    EXPECT_FALSE(scene->categoryUsed[6]);
    EXPECT_FALSE(scene->categoryUsed[9]);
}

TEST_F(MakeupFinishTest, ACelebrationOnAnOpenDrawerOnlyStartsThePulse) {
    MakeupScene* scene = settled(2);
    SettingPannel* drawer = scene->drawer();
    drawer->OpenSettingPannel();
    wait(1);
    ASSERT_TRUE(drawer->drawerOpen);
    const Vec2 menuAt = drawer->menuButton->position();
    for (const IconDef& icon : scene->content().icons) useCategory(scene, icon.item);
    frames(1);
    EXPECT_EQ(celebrations(scene), 1);
    EXPECT_TRUE(drawer->drawerOpen);
    EXPECT_EQ(drawer->menuButton->position(), menuAt);
    EXPECT_EQ(drawer->menuButton->numberOfRunningActions(), 1);
}

TEST_F(MakeupFinishTest, TheUSStudioLeavesTheStoredCountersAlone) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt("RemainingMiniGameToPlay_4", 1);
    settled(6);
    EXPECT_EQ(store.getInt("RemainingMiniGameToPlay_4"), 1);
    settled(5);
    EXPECT_EQ(store.getInt("RemainingMiniGameToPlay_4"), 2);
}

class MakeupShareTest : public MakeupFinishTest {
protected:
    void SetUp() override {
        MakeupFinishTest::SetUp();
        // Real files in distinct colours: the capture empties the texture cache first.
        writePicture("Dubai_girl_Background.png", 768, 1024, kBlue);
        writePicture("Character3_Body.png", 100, 100, kGreen);
        writePicture("Dubai_Girl_panel.png", 100, 600, kRed);
        writePicture("setting_button.png", 80, 80, kRed);
        writePicture("INDpanel.png", 768, 150, kYellow);
    }
    MakeupScene* dubai() {
        writeGirlPictures(kDubaiMakeup);
        // Her own pictures from the files above, not the cached squares.
        for (const char* name :
             {"Dubai_girl_Background.png", "Character3_Body.png", "Dubai_Girl_panel.png", "INDpanel.png"})
            eng::TextureCache::instance().removeTexture(name);
        return settled(3);
    }
    static eng::Pixel at(const eng::Image& picture, int x, int y) { return picture.at(x, picture.height() - 1 - y); }

    static constexpr eng::Pixel kBlue{0, 0, 255, 255};
    static constexpr eng::Pixel kGreen{0, 255, 0, 255};
    static constexpr eng::Pixel kRed{255, 0, 0, 255};
    static constexpr eng::Pixel kYellow{255, 255, 0, 255};
};

TEST_F(MakeupShareTest, ThePictureShowsTheGirlAndStripWithoutDrawerPanelOrListAndTheListComesBack) {
    MakeupScene* scene = dubai();
    tapAt(scene->categoryIcons[0]->position());  // hair list open
    wait(1.6);
    eng::RecordingJavaHost::clearCalls();
    isSharing = true;
    frames(1);
    EXPECT_FALSE(isSharing);
    ASSERT_EQ(shares(), 1);
    const auto picture = eng::Image::loadPng((dataDir() / "Image_Save.png").string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 768);
    EXPECT_EQ(picture->height(), 1024);
    EXPECT_EQ(at(*picture, 386, 513), kGreen);  // her body (the container stands 30 lower)
    EXPECT_EQ(at(*picture, 700, 800), kBlue);   // no panel over the background
    EXPECT_EQ(at(*picture, 80, 936), kBlue);    // no drawer
    EXPECT_EQ(at(*picture, 710, 350), kBlue);   // no thumbnail
    EXPECT_EQ(at(*picture, 100, 75), kYellow);  // the strip's panel stays
    // Afterwards the hair list is back, shown and draggable, and the rest as it was.
    EXPECT_TRUE(scene->thumbPanelBackground->isVisible());
    EXPECT_TRUE(scene->listOf(1)->isVisible());
    EXPECT_TRUE(scene->listOf(1)->isTouchEnabled());
    EXPECT_FALSE(scene->listOf(2)->isVisible());
    EXPECT_TRUE(scene->drawer()->isVisible());
    EXPECT_EQ(scene->shareListCategory, 0);
}

TEST_F(MakeupShareTest, WithNoListOpenThePanelStaysHiddenAndTwoPressesGiveOnePicture) {
    MakeupScene* scene = dubai();
    isSharing = true;
    isSharing = true;  // the drawer's second press before the frame
    frames(1);
    EXPECT_EQ(shares(), 1);
    EXPECT_FALSE(scene->thumbPanelBackground->isVisible());
    frames(5);
    EXPECT_EQ(shares(), 1);
    // A second capture writes the file anew.
    std::remove((dataDir() / "Image_Save.png").c_str());
    isSharing = true;
    frames(1);
    EXPECT_EQ(shares(), 2);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Image_Save.png"));
}

TEST_F(MakeupShareTest, OnATallScreenThePictureIsUnsqueezedAndTheSqueezeReturnsExactly) {
    isIphone5 = true;
    for (int id : {1, 3}) {
        SCOPED_TRACE(id);
        MakeupScene* scene = id == 3 ? dubai() : settled(1);
        const float squeezed = scene->scaleY();
        EXPECT_FLOAT_EQ(squeezed, 0.8f);
        float during = 0;
        eng::RenderTarget::setSaveObserver(
            [&](const std::filesystem::path&, int, int, bool) { during = scene->scaleY(); });
        isSharing = true;
        frames(1);
        eng::RenderTarget::setSaveObserver({});
        EXPECT_EQ(shares(), 1);
        EXPECT_EQ(scene->scaleY(), squeezed);
        // The save comes after the squeeze is back; the capture itself saw the full height.
        EXPECT_EQ(during, squeezed);
    }
}

TEST_F(MakeupShareTest, AFailedSaveSharesNothingAndSaysSo) {
    MakeupScene* scene = dubai();
    const auto blocked = dataDir() / "blocked";
    std::FILE* f = std::fopen(blocked.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    eng::setWritableDirectory(blocked);
    clearLog();
    isSharing = true;
    frames(1);
    EXPECT_EQ(shares(), 0);
    EXPECT_EQ(logged("makeup: "), 1);
    EXPECT_TRUE(scene->drawer()->isVisible());
    eng::setWritableDirectory(dataDir());
}

TEST_F(MakeupShareTest, EmptyingTheCacheLeavesEveryPictureOnScreenWhole) {
    MakeupScene* scene = dubai();
    eng::Texture* body = scene->bodySprite->texture();
    const eng::Pixel before = body->image().at(5, 5);
    isSharing = true;
    frames(1);
    EXPECT_EQ(scene->bodySprite->texture(), body);
    EXPECT_EQ(body->image().at(5, 5), before);
    // The next visit's load of the same picture finds it rather than reading a second copy.
    EXPECT_EQ(eng::TextureCache::instance().findTexture("Character3_Body.png"), nullptr);
    EXPECT_EQ(eng::TextureCache::instance().textureForFile("Character3_Body.png"), body);
    MakeupScene* again = open(3);
    EXPECT_EQ(again->bodySprite->texture(), body);
}

}  // namespace
}  // namespace lumesca::testing
