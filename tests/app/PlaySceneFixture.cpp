#include "PlaySceneFixture.hpp"

#include <algorithm>

#include "app/Entry.hpp"
#include "base/Time.hpp"
#include "director/View.hpp"
#include "render/TextureCache.hpp"

namespace lumesca::testing {

void PlaySceneFixture::SetUp() {
    AppFixture::SetUp();
    // Pictures are cached by name, and each test writes its own.
    eng::TextureCache::instance().removeAll();
    launch();
}

void PlaySceneFixture::TearDown() {
    AppFixture::TearDown();
    eng::TextureCache::instance().removeAll();
}

void PlaySceneFixture::writePicture(const std::string& name, int width, int height, eng::Pixel colour) {
    ASSERT_TRUE(eng::Image(width, height, colour).savePng((dataDir() / name).string())) << name;
    eng::TextureCache::instance().removeTexture(name);
}

void PlaySceneFixture::wait(double seconds) { frames(static_cast<int>(eng::framesCovering(seconds))); }

void PlaySceneFixture::settle(double seconds) {
    wait(seconds);
    audio().clearCalls();
}

void PlaySceneFixture::touch(eng::TouchPhase phase, eng::Vec2 at, int id) {
    entry::touches(phase, {{id, eng::View::shared().designToView(at)}});
    frames(1);
}

void PlaySceneFixture::drag(const std::vector<eng::Vec2>& path, int id) {
    down(path.front(), id);
    for (std::size_t i = 1; i < path.size(); ++i) move(path[i], id);
    up(path.back(), id);
}

void PlaySceneFixture::tapOn(const eng::Node& node) {
    const eng::Node* parent = node.parent();
    tapAt(parent ? parent->convertToWorldSpace(node.position()) : node.position());
}

void PlaySceneFixture::back() {
    entry::backKey();
    frames(1);
}

std::vector<std::string> PlaySceneFixture::playedEffects() {
    std::vector<std::string> files;
    for (const eng::AudioCall& call : audio().calls())
        if (call.kind == eng::AudioCall::Kind::PlayEffect) files.push_back(call.file);
    return files;
}

int PlaySceneFixture::played(const std::string& clip) {
    const std::vector<std::string> files = playedEffects();
    return static_cast<int>(std::count(files.begin(), files.end(), clip));
}

}  // namespace lumesca::testing
