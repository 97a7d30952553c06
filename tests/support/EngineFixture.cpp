#include "support/EngineFixture.hpp"

#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"
#include "platform/Runtime.hpp"

namespace eng::testing {

void EngineFixture::SetUp() {
    Director::instance().reset();
    clearRandomQueue();
    resetRandomDrawCount();
    View::shared().setFrameSize({768, 1024});
    View::shared().setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
    Director::instance().setView(&View::shared());
    m_log.emplace();
}

void EngineFixture::TearDown() {
    Director::instance().reset();
    AutoreleasePool::instance().drain();
    // Goes last, so lines logged by the reset and the drain above still stay off standard error.
    m_log.reset();
}

void EngineFixture::frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().step(kFrame);
}

void EngineFixture::wait(double seconds) { frames(static_cast<int>(framesCovering(seconds))); }

Scene* EngineFixture::runScene() {
    Scene* s = Scene::create();
    Director::instance().runWithScene(s);
    return s;
}

}  // namespace eng::testing
