#include "support/EngineFixture.hpp"

#include <cmath>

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
    setLogToStderr(false);
    setLogSink([this](const std::string& line) { m_log.push_back(line); });
}

void EngineFixture::TearDown() {
    Director::instance().reset();
    AutoreleasePool::instance().drain();
    setLogSink(nullptr);
    setLogToStderr(true);
}

void EngineFixture::frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().step(kFrame);
}

void EngineFixture::wait(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }

Scene* EngineFixture::runScene() {
    Scene* s = Scene::create();
    Director::instance().runWithScene(s);
    return s;
}

int EngineFixture::countLog(const std::string& needle) const {
    int n = 0;
    for (const auto& l : m_log)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace eng::testing
