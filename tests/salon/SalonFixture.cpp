#include "SalonFixture.hpp"

#include "common/Globals.hpp"
#include "render/Sprite.hpp"

namespace lumesca::testing {

void SalonFixture::SetUp() {
    PlaySceneFixture::SetUp();
    for (const char* style : {"Straight", "Curl", "Soft_Curl"})
        for (int frame = 1; frame <= 2; ++frame)
            writePicture(std::string(style) + "_Hair_" + std::to_string(frame) + ".png", kStrandSize);
    writePicture("Black_Dot.png", kProbeSize);
    for (const SalonIcon& icon : kSalonIcons) writePicture(icon.picture, kIconSize);
    writePicture(kSalonBottlePicture, kBottleSize);
    writePicture("Nxt_Button.png", kButtonSize);
    writePicture("Prev_Button.png", kButtonSize);
}

void SalonFixture::writePicture(const std::string& name, eng::Size size) {
    writePicture(name, static_cast<int>(size.width), static_cast<int>(size.height));
}

HairSalon* SalonFixture::open(int girl, std::optional<SalonRootLists> roots) {
    SelectedGirl = girl;
    bool opened = false;
    if (roots) {
        const SalonRootsOverride given([&roots](int) { return *roots; });
        opened = openScreen<HairSalon>();
    } else {
        opened = openScreen<HairSalon>();
    }
    if (!opened) return nullptr;
    audio().clearCalls();
    return salon();
}

void SalonFixture::choose(SalonTool tool) {
    HairSalon* s = salon();
    ASSERT_NE(s, nullptr);
    const int page = kSalonIcons[static_cast<std::size_t>(SalonToolOf(tool).icon)].page;
    // Pages only forward, so the panel must not already be past the tool's page.
    while (s->panelPage < page) {
        tapOn(*s->nextButton);
        frames(20);  // the page button's pulse
    }
    if (!s->isToolSelected(tool)) tapOn(*s->toolIcons[SalonToolOf(tool).icon]);
    ASSERT_TRUE(s->isToolSelected(tool));
}

int SalonFixture::stopAllCount() {
    int count = 0;
    for (const eng::AudioCall& call : audio().calls())
        if (call.kind == eng::AudioCall::Kind::StopAllEffects) ++count;
    return count;
}

}  // namespace lumesca::testing
