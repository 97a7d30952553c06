#include "SalonFixture.hpp"

#include <cmath>

#include "common/Globals.hpp"
#include "common/ScreenChange.hpp"
#include "director/Director.hpp"
#include "render/Image.hpp"
#include "render/TextureCache.hpp"

namespace lumesca::testing {

void SalonFixture::SetUp() {
    AppFixture::SetUp();
    eng::TextureCache::instance().removeAll();
    writePicture("Straight_Hair_1.png", kStrandSize);
    writePicture("Black_Dot.png", kProbeSize);
    for (const SalonIcon& icon : kSalonIcons) writePicture(icon.picture, kIconSize);
    writePicture(kSalonBottlePicture, kBottleSize);
    writePicture("Nxt_Button.png", kButtonSize);
    writePicture("Prev_Button.png", kButtonSize);
    launch();
}

void SalonFixture::TearDown() {
    AppFixture::TearDown();
    eng::TextureCache::instance().removeAll();
}

void SalonFixture::writePicture(const std::string& name, eng::Size size) {
    const eng::Image picture(static_cast<int>(size.width), static_cast<int>(size.height), {90, 60, 30, 255});
    ASSERT_TRUE(picture.savePng((dataDir() / name).string())) << name;
    eng::TextureCache::instance().removeTexture(name);
}

HairSalon* SalonFixture::open(int girl, std::optional<SalonRootLists> roots) {
    SelectedGirl = girl;
    eng::Scene* built = nullptr;
    if (roots) {
        const SalonRootsOverride given([&roots](int) { return *roots; });
        built = HairSalon::scene();
    } else {
        built = HairSalon::scene();
    }
    if (!ReplaceScreen(built, HairSalon::kClassName)) return nullptr;
    frames(1);
    audio().clearCalls();
    return salon();
}

HairSalon* SalonFixture::salon() const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<HairSalon*>(scene->children().front());
}

void SalonFixture::wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

std::vector<std::string> SalonFixture::playedEffects() const {
    std::vector<std::string> files;
    for (const eng::AudioCall& call : audio().calls())
        if (call.kind == eng::AudioCall::Kind::PlayEffect) files.push_back(call.file);
    return files;
}

int SalonFixture::stopAllCount() const {
    int count = 0;
    for (const eng::AudioCall& call : audio().calls())
        if (call.kind == eng::AudioCall::Kind::StopAllEffects) ++count;
    return count;
}

}  // namespace lumesca::testing
