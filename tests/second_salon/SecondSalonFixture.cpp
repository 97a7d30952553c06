/*
 * Drives the launched game the way a player would: a girl is chosen, her salon replaces the
 * running screen, and touches and time pass through the director frame by frame. Sounds and log
 * lines are read back from what the game recorded. The texture cache is shared by the whole
 * process, so it is emptied around each test to keep one test's pictures out of the next. Pictures
 * have to be written after SetUp() and before the code that loads them.
 */
#include "SecondSalonFixture.hpp"

#include <algorithm>
#include <cmath>

#include "common/Globals.hpp"
#include "common/ScreenChange.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "render/Image.hpp"
#include "render/TextureCache.hpp"

namespace lumesca::testing {

void SecondSalonFixture::SetUp() {
    AppFixture::SetUp();
    eng::TextureCache::instance().removeAll();
    launch();
}

void SecondSalonFixture::TearDown() {
    AppFixture::TearDown();
    eng::TextureCache::instance().removeAll();
}

// ASSERT_TRUE returns from this helper only: a failed save is reported, but the calling test goes
// on.
void SecondSalonFixture::writePicture(const std::string& name, int width, int height) {
    const eng::Image picture(width, height, {90, 60, 30, 255});
    ASSERT_TRUE(picture.savePng((dataDir() / name).string())) << name;
    // The cache is keyed by name, so without this a picture loaded earlier would hide the new
    // file.
    eng::TextureCache::instance().removeTexture(name);
}

phase1_indianHairSaloon* SecondSalonFixture::open(int girl) {
    // Must come before scene(), which builds the salon for the selected girl.
    SelectedGirl = girl;
    if (!ReplaceScreen(phase1_indianHairSaloon::scene(), phase1_indianHairSaloon::kClassName)) return nullptr;
    // The director needs a frame to make the new scene the running one, which salon() then looks
    // up.
    frames(1);
    audio().clearCalls();
    return salon();
}

phase1_indianHairSaloon* SecondSalonFixture::salon() const {
    eng::Scene* scene = eng::Director::instance().runningScene();
    // An empty scene gives null, and so does another screen through the cast below.
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<phase1_indianHairSaloon*>(scene->children().front());
}

// Rounding keeps a product such as 4.9 * 60 from being cut to 293 frames.
void SecondSalonFixture::wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

std::vector<std::string> SecondSalonFixture::playedEffects() const {
    std::vector<std::string> files;
    for (const eng::AudioCall& call : audio().calls())
        if (call.kind == eng::AudioCall::Kind::PlayEffect) files.push_back(call.file);
    return files;
}

// Counts lines, not occurrences, and matches substrings, so a short text may also match longer
// ones.
int SecondSalonFixture::logged(const std::string& text) const {
    return static_cast<int>(std::count_if(logLines().begin(), logLines().end(), [&text](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

phase1_indianHairSaloon* SecondSalonFixture::openSettled() {
    phase1_indianHairSaloon* s = open(1);
    wait(2.1);
    audio().clearCalls();
    return s;
}

void SecondSalonFixture::touch(eng::TouchPhase phase, eng::Vec2 at, int id) {
    eng::Director::instance().queueTouches(phase, {{id, eng::View::shared().designToView(at)}});
    frames(1);
}

void SecondSalonFixture::writeWashingPictures() {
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

}  // namespace lumesca::testing
