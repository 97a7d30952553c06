/*
 * Prepares the pictures a salon needs, opens salons on the real screen stack and drives them the
 * way the platform would, through the entry points for touches and the back key. A test calls open
 * first. The other helpers then look the salon up in the running scene instead of storing a
 * pointer, so they follow a change of screen. Each touch helper runs one frame, so its effect can
 * be checked at once.
 */
#include "SalonFixture.hpp"

#include <cmath>

#include "app/Entry.hpp"
#include "common/Globals.hpp"
#include "common/ScreenChange.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "render/Image.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"

namespace lumesca::testing {

// The cache is emptied before the pictures are written, and the app launches last, when they are
// all on disk.
void SalonFixture::SetUp() {
    AppFixture::SetUp();
    eng::TextureCache::instance().removeAll();
    for (const char* style : {"Straight", "Curl", "Soft_Curl"})
        for (int frame = 1; frame <= 2; ++frame)
            writePicture(std::string(style) + "_Hair_" + std::to_string(frame) + ".png", kStrandSize);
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
    // Forgets any copy loaded earlier, so the next use reads the file just written.
    eng::TextureCache::instance().removeTexture(name);
}

HairSalon* SalonFixture::open(int girl, std::optional<SalonRootLists> roots) {
    SelectedGirl = girl;
    eng::Scene* built = nullptr;
    if (roots) {
        // The override lives only in this block, so it covers the building of this one scene and
        // no later salon.
        const SalonRootsOverride given([&roots](int) { return *roots; });
        built = HairSalon::scene();
    } else {
        built = HairSalon::scene();
    }
    if (!ReplaceScreen(built, HairSalon::kClassName)) return nullptr;
    frames(1);
    // Sounds from building are dropped, so tests count only what they cause.
    audio().clearCalls();
    return salon();
}

HairSalon* SalonFixture::salon() const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<HairSalon*>(scene->children().front());
}

namespace {

void send(eng::TouchPhase phase, eng::Vec2 window, int id) {
    // Tests think in design coordinates, but the entry point takes view coordinates.
    entry::touches(phase, {{id, eng::View::shared().designToView(window)}});
}

}  // namespace

void SalonFixture::down(eng::Vec2 window, int id) {
    send(eng::TouchPhase::Began, window, id);
    frames(1);
}

void SalonFixture::move(eng::Vec2 window, int id) {
    send(eng::TouchPhase::Moved, window, id);
    frames(1);
}

void SalonFixture::up(eng::Vec2 window, int id) {
    send(eng::TouchPhase::Ended, window, id);
    frames(1);
}

void SalonFixture::cancel(eng::Vec2 window, int id) {
    send(eng::TouchPhase::Cancelled, window, id);
    frames(1);
}

void SalonFixture::stroke(eng::Vec2 from, std::initializer_list<eng::Vec2> moves) {
    down(from);
    // With no moves the finger lifts where it went down, which makes the stroke a tap.
    eng::Vec2 last = from;
    for (const eng::Vec2 p : moves) {
        move(p);
        last = p;
    }
    up(last);
}

void SalonFixture::tapAt(eng::Vec2 window) {
    down(window);
    up(window);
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

void SalonFixture::back() {
    entry::backKey();
    frames(1);
}

void SalonFixture::tapOn(const eng::Node& node) {
    const eng::Node* parent = node.parent();
    // A node's position is relative to its parent, so the parent's scaling has to be applied to
    // find it on the window.
    tapAt(parent ? parent->convertToWorldSpace(node.position()) : node.position());
}

// Sixty frames make a second: 1.6 becomes 96. Rounding keeps a product just under a whole number
// from losing a frame.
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
