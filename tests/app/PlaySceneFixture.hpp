// PlaySceneFixture: what the tests of the three play scenes stand on. The app fixture's fresh
// process, launched on a 768x1024 surface with an empty texture cache; pictures the test
// writes into its asset folder; a scene opened the way the game opens one; fingers at design
// points, each phase delivered on a frame of its own; the effects played; and time in whole
// frames of kFrameSeconds.
#pragma once

#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "audio/Audio.hpp"
#include "base/Math.hpp"
#include "common/ScreenChange.hpp"
#include "director/Director.hpp"
#include "input/Touch.hpp"
#include "render/Image.hpp"
#include "scene/Node.hpp"
#include "scene/Scene.hpp"

namespace lumesca::testing {

class PlaySceneFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A width x height picture of one colour in the asset folder; a sprite made after this
    // shows it, not what the cache held under that name.
    void writePicture(const std::string& name, int width, int height, eng::Pixel colour = {90, 60, 30, 255});
    // Builds the screen class `Screen` and replaces the running screen with it, as the game
    // changes screens, then steps the frame it starts on. false when it could not be built
    // (the game logs that and stays where it was).
    template <class Screen>
    bool openScreen() {
        if (!ShowScreen<Screen>()) return false;
        frames(1);
        return true;
    }
    // The running scene's layer as a T, or null.
    template <class T>
    T* running() const {
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<T*>(scene->children().front());
    }
    // The whole frames that cover `seconds`.
    void wait(double seconds);
    // Frames for `seconds`, then the sounds they made forgotten.
    void settle(double seconds);

    // One phase of one finger at a point in design units, delivered on the next frame.
    void touch(eng::TouchPhase phase, eng::Vec2 at, int id = 1);
    void down(eng::Vec2 at, int id = 1) { touch(eng::TouchPhase::Began, at, id); }
    void move(eng::Vec2 at, int id = 1) { touch(eng::TouchPhase::Moved, at, id); }
    void up(eng::Vec2 at, int id = 1) { touch(eng::TouchPhase::Ended, at, id); }
    void cancel(eng::Vec2 at, int id = 1) { touch(eng::TouchPhase::Cancelled, at, id); }
    // Down at the first point, a move to each of the others, up at the last; a frame after each.
    void drag(const std::vector<eng::Vec2>& path, int id = 1);
    void tapAt(eng::Vec2 at, int id = 1) { drag({at}, id); }
    // A tap where `node` is drawn.
    void tapOn(const eng::Node& node);
    // The back key, delivered on the next frame.
    void back();

    // Effects played since the last clear, by file name, in order.
    static std::vector<std::string> playedEffects();
    // How often `clip` was played since the last clear.
    static int played(const std::string& clip);
    static eng::Audio& audio() { return eng::Audio::instance(); }
};

}  // namespace lumesca::testing
